#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "platform/baked_art.h"
#include "platform/damage.h"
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
// rasterised for the real pixel size, on a worker thread; until the new art is ready the
// old is stretched. Where the renderer keeps the window's pixels between frames (the software
// renderer does), a frame draws again only the parts of the window that changed.
class Window {
 public:
  // Null, with the reason, when no window can be opened (no display). The pictures of the
  // first frame are rasterised while the window opens, then every frame of the pictures ahead;
  // while the art is at one pixel per logical pixel, the baked frames are taken as they are.
  static std::unique_ptr<Window> open(const engine::PictureTable& pictures,
                                      const engine::Canvas& first_frame,
                                      const std::vector<engine::PictureRef>& ahead,
                                      const BakedArt& baked, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowInput poll();
  // Shows a frame; one identical to what is on screen costs nothing. True if it drew.
  bool present(const engine::Canvas& canvas);
  // Rasterises a frame's pictures in the background, so they are ready when first drawn.
  void prefetch(const engine::Canvas& canvas);
  // True once every picture shown is rasterised for the window's present size.
  bool sharp() const;
  // The window's icon: a picture's frame, drawn square at the icon size on the worker and set
  // once it is ready.
  void set_icon(engine::PictureRef picture, int frame);
  // Sleeps until the next frame is due, 60 times a second.
  void pace();

 private:
  using PictureKey = std::pair<engine::PictureRef, int>;
  using TextKey = std::tuple<engine::Font, std::string, engine::Rgb>;
  // A texture and the pixel scale it was rasterised for.
  struct Art {
    SDL_Texture* texture = nullptr;
    double scale = 0;
  };

  using PendingArt = std::map<PictureKey, std::future<Image>>;
  using BakedFrames = std::map<PictureKey, const BakedFrame*>;

  Window(SDL_Window* window, SDL_Renderer* renderer, const engine::PictureTable& pictures,
         BakedFrames baked, std::unique_ptr<RasterWorker> worker, PendingArt first_frame);
  static BakedFrames index(const engine::PictureTable& pictures, const BakedArt& baked);
  static PendingArt submit_all(RasterWorker& worker, const engine::PictureTable& pictures,
                               const engine::Canvas& canvas,
                               const std::vector<engine::PictureRef>& ahead,
                               const BakedFrames& baked);
  void install_icon();
  void set_art_scale(double scale);
  void update_view();
  void to_logical(double window_x, double window_y, double& x, double& y) const;
  void toggle_fullscreen();
  void request(const PictureKey& key);
  const BakedFrame* baked(const PictureKey& key) const;
  SDL_Texture* make_texture(int width, int height, const std::uint32_t* pixels,
                            bool opaque_backdrop);
  SDL_Texture* make_texture(const Image& image, bool backdrop);
  bool backdrop(const PictureKey& key) const;
  void paint_table();
  SDL_Rect screen_rect() const;
  void install_finished_art();
  void install(const PictureKey& key, SDL_Texture* texture);
  const Art& picture(engine::PictureRef picture, int frame);
  const Art& text(engine::Font font, const std::string& text, engine::Rgb color);
  // A command's art and where it is copied to.
  struct Spot {
    SDL_Texture* texture;
    SDL_FRect dst;
    int texture_w, texture_h;
  };
  Spot spot(const engine::DrawCommand& c);
  static Placement place(const engine::DrawCommand& c, const Spot& s);
  void draw(const engine::DrawCommand& c, const Spot& s);
  bool renewed(const engine::DrawCommand& c) const;
  void draw_whole(const std::vector<engine::DrawCommand>& commands);
  void draw_parts(const std::vector<engine::DrawCommand>& commands,
                  const std::vector<SDL_Rect>& parts);
  void clear_textures();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const engine::PictureTable& pictures_;
  const BakedFrames baked_;
  Rasterizer texts_raster_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  int output_w_ = 0, output_h_ = 0;
  int frames_since_resize_ = 0;
  // The scale art is being rasterised for: the window's, once its size has held a moment.
  double art_scale_ = 0;
  std::map<PictureKey, Art> pictures_art_;
  std::map<TextKey, Art> texts_;
  // Art asked of the worker at art_scale_.
  PendingArt pending_;
  bool keeps_pixels_ = false;  // the renderer's window keeps what was drawn between frames
  std::uint64_t next_frame_ = 0;
  // What the window shows, so a frame that looks the same as the last is not drawn again.
  std::vector<engine::DrawCommand> shown_;
  std::vector<Placement> shown_at_;
  bool stale_ = true;  // what the window shows must be drawn afresh
  // Art made afresh since the last frame shown.
  std::vector<PictureKey> renewed_pictures_;
  std::vector<TextKey> renewed_texts_;
  // This frame's, kept to spare allocating them every frame.
  std::vector<Spot> spots_;
  std::vector<Placement> placements_;
  std::future<Image> icon_;
  PictureKey icon_picture_;
  std::unique_ptr<RasterWorker> worker_;  // last: it stops before what its jobs refer to
};

}  // namespace platform
