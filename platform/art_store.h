#pragma once
#include <SDL.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/pictures.h"
#include "engine/text.h"
#include "platform/baked_art.h"
#include "platform/image.h"
#include "platform/raster.h"

namespace platform {

// The window's pictures and texts as textures, all made for one scale: the view's. Art for a
// new scale is rasterised on the worker straight into textures of its own, and takes over all
// at once when every picture of the frame is ready, so a frame never mixes art of two scales.
// At the view's scale the store holds what the current screen has drawn and lets the rest go
// when the screen changes; the
// art ahead is kept too, within a budget, at one pixel per logical pixel at most, so a large
// window does not hold every screen's art at its full size.
class ArtStore {
 public:
  using PictureKey = std::pair<engine::PictureRef, int>;
  using FirstArt = std::map<PictureKey, std::future<Image>>;
  using BakedFrames = std::map<PictureKey, const BakedFrame*>;

  // `first_art` is being rasterised for one pixel per logical pixel, the scale the store
  // starts at; `baked` holds frames made for it when the program was built; `ahead` is what
  // the next screens need, most wanted first. Opaque art is held in `opaque_format`, ARGB8888
  // or, where the renderer draws into pixels of that format, RGB888, and copied without
  // blending: a plain copy, with no conversion.
  ArtStore(SDL_Renderer* renderer, const engine::PictureTable& pictures, engine::FontTable fonts,
           BakedFrames baked, RasterWorker& worker, FirstArt first_art,
           std::vector<PictureKey> ahead = {},
           std::uint32_t opaque_format = SDL_PIXELFORMAT_ARGB8888);
  // The worker must have stopped: its jobs draw into the store's textures. What a job still
  // under way draws into is left to it.
  ~ArtStore();
  ArtStore(const ArtStore&) = delete;
  ArtStore& operator=(const ArtStore&) = delete;

  double view_scale() const { return view_scale_; }
  // Makes art for `scale` from now on; what was being made for another is given up.
  void aim(double scale);
  // Takes in what the worker finished and, once every picture `commands` draws is ready at the
  // aimed scale, makes that the view's. True if the view's scale changed. `screen` names the
  // screen the frame shows.
  bool advance(const std::vector<engine::DrawCommand>& commands, std::string_view screen);

  // The art command `index` of a frame draws. The backdrops a frame starts with are one
  // picture, composed as they are rasterised, so a screen's unchanging backdrop is held and
  // copied once; the backdrops after the first of them draw nothing of their own.
  std::optional<PictureKey> art_of(const std::vector<engine::DrawCommand>& commands, size_t index);

  // True if every picture `commands` draws is at hand at the view's scale; what is not is
  // asked of the worker. While a new scale is being made, what the view lacks is made at once.
  bool ready(const std::vector<engine::DrawCommand>& commands);

  // A picture's frame at the view's scale, made here and now if it is not yet.
  SDL_Texture* picture(const PictureKey& key);
  SDL_Texture* text(engine::Font font, const std::string& text, engine::Rgb color);

  // What the store holds at the view's scale, and the art ahead it keeps at another.
  std::vector<PictureKey> held() const;
  std::vector<PictureKey> held_ahead() const;
  // The scale the art ahead outside the view is held at.
  double ahead_scale() const { return ahead_scale_; }

 private:
  using TextKey = std::tuple<engine::Font, std::string, engine::Rgb>;
  // Art the worker draws into a locked texture's pixels; the future says whether it came out
  // opaque.
  struct Drawing {
    SDL_Texture* texture = nullptr;
    std::future<bool> opaque;
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
  };

  std::vector<PictureKey> layers(const PictureKey& key) const;
  bool baked(const PictureKey& key, double scale) const;
  SDL_Texture* from_baked(const PictureKey& key);
  bool backdrop(const PictureKey& key) const;
  SDL_Texture* make_texture(int width, int height, const std::uint32_t* pixels, bool opaque);
  std::uint32_t format_for(const PictureKey& key) const;
  std::function<bool()> drawing_job(const PictureKey& key, double scale, Drawing& into);
  SDL_Texture* finish(Drawing drawing);
  SDL_Texture* settle(const Drawing& drawing, bool opaque);
  SDL_Texture* make_now(const PictureKey& key, bool only_if_free);
  SDL_Texture* make_if_free(const PictureKey& key);
  SDL_Texture* locked_texture(PixelSize size, std::uint32_t format, void*& pixels, int& pitch);
  // Asks for the art at the aimed scale; returns the bytes of the texture it made for it.
  std::size_t request(const PictureKey& key);
  void take_finished();
  void note_screen(const std::vector<engine::DrawCommand>& commands, std::string_view screen);
  void let_go_of_other_screens();
  std::set<PictureKey> kept_ahead(const std::map<PictureKey, SDL_Texture*>& from) const;
  void keep_ahead_apart();
  SDL_Texture* take_ahead(const PictureKey& key);
  // Uploads what the worker has finished of the first art, until `until`.
  void install_first_art(std::chrono::steady_clock::time_point until);
  void free_abandoned();
  void abandon_drawings();
  void forget_art();
  static void destroy_all(std::map<PictureKey, SDL_Texture*>& textures);

  SDL_Renderer* renderer_;
  const engine::PictureTable& pictures_;
  const BakedFrames baked_;
  RasterWorker& worker_;
  const std::uint32_t opaque_format_;
  Rasterizer texts_raster_;
  double view_scale_ = 1, aimed_scale_ = 1;
  std::string language_ = engine::language();  // of the art held
  std::map<PictureKey, SDL_Texture*> view_;    // at the view's scale
  struct Text {
    SDL_Texture* texture;
    long used_in;  // the frame it was last drawn in
  };
  void drop_texts(const std::function<bool(const Text&)>& unwanted);
  std::map<TextKey, Text> texts_;             // at the view's scale
  long frame_ = 0;                            // counted in advances
  std::map<PictureKey, SDL_Texture*> ready_;  // at the aimed scale, waiting to take over
  std::map<PictureKey, Drawing> drawing_;     // at the aimed scale, on the worker
  std::vector<Drawing> abandoned_;            // freed once the worker lets go of them
  FirstArt first_art_;
  const std::vector<PictureKey> ahead_keys_;
  // The art ahead at ahead_scale_, while the view's scale is another.
  std::map<PictureKey, SDL_Texture*> ahead_;
  double ahead_scale_ = 1;
  // The current screen, and every picture drawn since it began.
  std::string screen_;
  std::set<PictureKey> shown_;
  // The backdrops composed into one picture, each run known by the key -2 - its index.
  std::vector<std::vector<PictureKey>> runs_;
};

}  // namespace platform
