#pragma once
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/fonts.h"
#include "engine/pictures.h"
#include "engine/types.h"
#include "platform/image.h"

namespace platform {

// A picture's frame at `scale` device pixels per logical pixel. Safe on any thread: the
// rendering itself is serialised, as librsvg requires.
Image rasterize(const engine::Picture& picture, int frame, double scale);

// Turns pictures and texts into pixels at a given number of device pixels per logical pixel,
// so art stays sharp at any window size. Results are cached until the scale changes.
class Rasterizer {
 public:
  explicit Rasterizer(const engine::PictureTable& pictures);
  ~Rasterizer();
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  void set_pixel_scale(double scale);
  double pixel_scale() const { return scale_; }

  // Starts rasterising a picture's frame on another thread, so it is ready when first
  // drawn; used for the first frame while the window opens.
  void prefetch(engine::PictureRef picture, int frame);

  // A picture's frame, sized to its logical size times the pixel scale.
  const Image& picture(engine::PictureRef picture, int frame);
  // A text in one of the game's fonts, white-on-transparent coloured by `color`.
  const Image& text(engine::Font font, const std::string& text, engine::Rgb color);

 private:
  struct FontCache;
  Image render_picture(engine::PictureRef picture, int frame) const;
  Image render_text(engine::Font font, const std::string& text, engine::Rgb color);

  const engine::PictureTable& pictures_;
  double scale_ = 1;
  void finish_prefetches();

  std::map<std::pair<engine::PictureRef, int>, Image> picture_cache_;
  std::map<std::pair<engine::PictureRef, int>, std::future<Image>> prefetched_;
  std::map<std::tuple<engine::Font, std::string, engine::Rgb>, Image> text_cache_;
  std::unique_ptr<FontCache> fonts_;
};

}  // namespace platform
