#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "platform/art_store.h"
#include "platform/baked_art.h"
#include "platform/damage.h"
#include "platform/input.h"
#include "platform/raster.h"
#include "platform/turned_sprites.h"
#include "platform/window_size.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The game's window: a letterboxed, resizable view of the logical screen whose art is
// rasterised for the real pixel size, on a worker thread; until the new art is ready the
// old is stretched. Where the renderer keeps the window's pixels between frames (the software
// renderer does), a frame draws again only the parts of the window that changed.
class Window {
 public:
  // Null, with the reason, when no window can be opened (no display). The pictures of the
  // first frame are rasterised while the window opens, then every frame of the pictures ahead;
  // while the art is at one pixel per logical pixel, the baked frames are taken as they are.
  static std::unique_ptr<Window> open(const engine::PictureTable& pictures, engine::FontTable fonts,
                                      const engine::Canvas& first_frame,
                                      const std::vector<engine::PictureRef>& ahead,
                                      const BakedArt& baked,
                                      const std::optional<WindowPlace>& place, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowInput poll();
  // Shows a frame of `screen`; one identical to what is on screen costs nothing. True if it
  // drew.
  bool present(const engine::Canvas& canvas, std::string_view screen);
  // True once every picture shown is rasterised for the window's present size.
  bool sharp() const;
  // The window's icon: a picture's frame, drawn square at the icon size on the worker and set
  // once it is ready.
  void set_icon(engine::PictureRef picture, int frame);
  // The size the window has while not full screen, and whether it is full screen now.
  WindowPlace place() const;
  // Sleeps until the next frame is due, 60 times a second.
  void pace();
  // The window's pixels drawn again since it opened: the yardstick of a frame's work.
  std::uint64_t pixels_drawn() const { return pixels_drawn_; }
  // What the window's art is held in, for a look at what it holds.
  ArtStore& art() { return *art_; }

 private:
  using PictureKey = ArtStore::PictureKey;

  // Where the logical screen goes in the pixels drawn into, and at what scale.
  struct View {
    double scale, offset_x, offset_y;
    SDL_Rect screen;
  };
  // What a surface drawn into shows, so a frame draws again only what changed on it.
  struct Shown {
    std::vector<engine::DrawCommand> commands;
    std::vector<Placement> placements;
    bool valid = false;
  };
  // A command's art and where it is copied to.
  struct Spot {
    SDL_Texture* texture;
    SDL_FRect dst;
    int texture_w, texture_h;
  };

  Window(SDL_Window* window, SDL_Renderer* renderer, const engine::PictureTable& pictures,
         engine::FontTable fonts, ArtStore::BakedFrames baked, std::unique_ptr<RasterWorker> worker,
         ArtStore::FirstArt first_art, std::vector<PictureKey> ahead);
  static ArtStore::BakedFrames index(const engine::PictureTable& pictures, const BakedArt& baked);
  static ArtStore::FirstArt submit_all(RasterWorker& worker, const engine::PictureTable& pictures,
                                       const engine::Canvas& canvas,
                                       const std::vector<PictureKey>& ahead,
                                       const ArtStore::BakedFrames& baked);
  static std::vector<PictureKey> every_frame(const engine::PictureTable& pictures,
                                             const std::vector<engine::PictureRef>& ahead);
  void install_icon();
  void update_view();
  void to_logical(double window_x, double window_y, double& x, double& y) const;
  void toggle_fullscreen();
  void follow_granted_size();
  void note_windowed_size();
  void pick_table_colour();
  void paint_table(const SDL_Rect& screen, bool screen_covered);
  bool starts_opaque(const std::vector<engine::DrawCommand>& commands) const;
  SDL_Rect screen_rect() const;
  View window_view() const;
  Spot spot(const engine::DrawCommand& c, std::optional<PictureKey> art, const View& view);
  static Placement place(const engine::DrawCommand& c, const Spot& s);
  void turn(const engine::DrawCommand& c, Spot& s);
  void draw(const engine::DrawCommand& c, const Spot& s);
  std::vector<SDL_Rect> compose(const std::vector<engine::DrawCommand>& commands, const View& view,
                                Shown& shown, bool keeps_pixels);
  void draw_whole(const std::vector<engine::DrawCommand>& commands, const View& view);
  std::vector<SDL_Rect> draw_parts(const std::vector<engine::DrawCommand>& commands,
                                   const View& view, const std::vector<SDL_Rect>& parts);
  void show(const std::vector<SDL_Rect>& parts);
  void show_preview(const std::vector<engine::DrawCommand>& commands);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const engine::PictureTable& pictures_;
  std::unique_ptr<RasterWorker> worker_;
  std::unique_ptr<ArtStore> art_;
  std::unique_ptr<TurnedSprites> turned_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  int output_w_ = 0, output_h_ = 0;
  int frames_since_resize_ = 0;
  int frames_to_size_check_ = 0;         // until the window's size is checked against SDL's
  int windowed_w_ = 0, windowed_h_ = 0;  // the size while not full screen, last seen
  bool keeps_pixels_ = false;  // the renderer's window keeps what was drawn between frames
  std::uint64_t next_frame_ = 0;
  // What the window shows, so a frame that looks the same as the last is not drawn again.
  Shown on_window_;
  bool stale_ = true;  // what the window shows must be drawn afresh
  int frames_waiting_for_art_ = 0;
  std::uint64_t pixels_drawn_ = 0;
  // Until art for the window's size is ready, the screen is composed at the art's own size in
  // the preview, which is stretched over the window.
  SDL_Texture* preview_ = nullptr;
  int preview_w_ = 0, preview_h_ = 0;
  Shown on_preview_;
  // This frame's, kept to spare allocating them every frame.
  std::vector<Spot> spots_;
  std::vector<Placement> placements_;
  std::future<Image> icon_;
  PictureKey icon_picture_;
};

}  // namespace platform
