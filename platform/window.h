#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "platform/raster.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct PointerEvent {
  enum class Kind { press, release, move } kind;
  double x, y;  // logical coordinates
};

// What happened since the last poll.
struct WindowInput {
  std::vector<PointerEvent> pointer;
  std::vector<std::string> keys;  // SDL key names, e.g. "Escape"; F11 is handled here
  bool quit = false;
};

// The game's window: a letterboxed, resizable view of the logical screen whose art is
// rasterised for the real pixel size.
class Window {
 public:
  // Null, with the reason, when no window can be opened (no display). The pictures of the
  // first frame are rasterised while the window opens.
  static std::unique_ptr<Window> open(const engine::PictureTable& pictures,
                                      const engine::Canvas& first_frame, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowInput poll();
  // Shows a frame; one identical to what is on screen costs nothing.
  void present(const engine::Canvas& canvas);
  // The window's icon: a picture's frame, drawn square at the icon size.
  void set_icon(const engine::PictureTable& pictures, engine::PictureRef picture, int frame);
  // Sleeps until the next frame is due, 60 times a second.
  void pace();

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<Rasterizer> raster);
  void update_view();
  void to_logical(double window_x, double window_y, double& x, double& y) const;
  void toggle_fullscreen();
  SDL_Texture* texture_for(const Image& image);
  SDL_Texture* picture(engine::PictureRef picture, int frame);
  SDL_Texture* text(engine::Font font, const std::string& text, engine::Rgb color);
  void clear_textures();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<Rasterizer> raster_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  int output_w_ = 0, output_h_ = 0;
  int frames_since_resize_ = 0;
  std::map<std::pair<engine::PictureRef, int>, SDL_Texture*> pictures_;
  std::map<std::tuple<engine::Font, std::string, engine::Rgb>, SDL_Texture*> texts_;
  std::uint64_t next_frame_ = 0;
  // What the window shows, so a frame that looks the same as the last is not drawn again.
  std::vector<engine::DrawCommand> shown_;
  bool stale_ = true;
};

}  // namespace platform
