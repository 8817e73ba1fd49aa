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
  // Null, with the reason, when no window can be opened (no display).
  static std::unique_ptr<Window> open(const engine::PictureTable& pictures, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowInput poll();
  void present(const engine::Canvas& canvas);
  // Sleeps until the next frame is due, 60 times a second.
  void pace();

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, const engine::PictureTable& pictures);
  void update_view();
  void to_logical(double window_x, double window_y, double& x, double& y) const;
  void toggle_fullscreen();
  SDL_Texture* texture_for(const Image& image);
  SDL_Texture* picture(engine::PictureRef picture, int frame);
  SDL_Texture* text(engine::Font font, const std::string& text, engine::Rgb color);
  void clear_textures();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Rasterizer raster_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  int output_w_ = 0, output_h_ = 0;
  std::map<std::pair<engine::PictureRef, int>, SDL_Texture*> pictures_;
  std::map<std::tuple<engine::Font, std::string, engine::Rgb>, SDL_Texture*> texts_;
  std::uint64_t next_frame_ = 0;
};

}  // namespace platform
