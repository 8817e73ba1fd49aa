#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>

#include "engine/fonts.h"
#include "engine/pictures.h"
#include "engine/text.h"
#include "engine/types.h"
#include "platform/image.h"
#include "platform/text_fit.h"

namespace platform {

// A picture's frame at `scale` device pixels per logical pixel. Safe on any thread: the
// rendering itself is serialised, as librsvg requires.
Image rasterize(const engine::Picture& picture, int frame, double scale);

// The size in pixels of a picture rasterised at `scale`.
struct PixelSize {
  int width, height;
};
PixelSize raster_size(const engine::Picture& picture, double scale);

// The same as rasterize, drawn into pixels someone else holds: raster_size's rows of 32-bit
// premultiplied ARGB, `pitch` bytes apart, cleared to transparent.
void rasterize_into(const engine::Picture& picture, int frame, double scale, std::uint32_t* pixels,
                    int pitch);
// The same if nobody else is rasterising; false, drawing nothing, if somebody is.
bool rasterize_into_if_free(const engine::Picture& picture, int frame, double scale,
                            std::uint32_t* pixels, int pitch);

// Where each text of a picture's frame stands beside its place, as it is drawn in the language
// in use.
std::vector<TextSpan> text_spans(const engine::Picture& picture, int frame);

// Premultiplied pixels to straight alpha, as SDL's blending expects; notes whether the image
// is opaque.
void unpremultiply(Image& image);
// The same for rows `pitch` bytes apart; true if every pixel is opaque.
bool unpremultiply(std::uint32_t* pixels, int width, int height, int pitch);

// A picture's frame as the window's textures take it: rasterised, then with straight alpha.
Image rasterize_straight(const engine::Picture& picture, int frame, double scale);

// Runs rasterising jobs one after another, in the order given, on a thread of its own, so
// the window keeps drawing meanwhile. Jobs still queued when it is destroyed are dropped, and
// the one under way is waited for.
class RasterWorker {
 public:
  RasterWorker();
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  template <class Job>
  auto submit(Job job) -> std::future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    enqueue([task] { (*task)(); });
    return result;
  }
  // Drops the jobs not yet started; their futures are left without a result.
  void drop_queued();
  // Drops the jobs not yet started and takes no more; true if one is still under way.
  bool stop();
  // Lets a stopped worker's thread end by itself once its job is done, rather than waiting for
  // it: the worker, and whatever its job draws into, are kept until `finish_left`, or to the
  // end of the process, which must then end without tearing its libraries down under the job.
  static void leave(std::unique_ptr<RasterWorker> worker);
  // Waits for the jobs of the workers left and lets them go.
  static void finish_left();

 private:
  void run();
  void enqueue(std::function<void()> job);

  std::mutex mutex_;
  std::condition_variable wake_;
  // A job dropped unrun leaves its future without a result.
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  bool running_ = false;  // a job is under way
  std::thread thread_;
};

// Turns pictures and texts into pixels at a given number of device pixels per logical pixel,
// so art stays sharp at any window size. Results are cached until the scale changes.
class Rasterizer {
 public:
  Rasterizer(const engine::PictureTable& pictures, engine::FontTable fonts);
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
  // The same, not kept.
  Image render_text(engine::Font font, const std::string& text, engine::Rgb color);

 private:
  struct FontCache;
  Image render_picture(engine::PictureRef picture, int frame) const;

  const engine::PictureTable& pictures_;
  const engine::FontTable faces_;
  double scale_ = 1;
  std::string language_ = engine::language();  // of the pictures cached
  void finish_prefetches();

  std::map<std::pair<engine::PictureRef, int>, Image> picture_cache_;
  std::map<std::pair<engine::PictureRef, int>, std::future<Image>> prefetched_;
  std::map<std::tuple<engine::Font, std::string, engine::Rgb>, Image> text_cache_;
  std::unique_ptr<FontCache> fonts_;
};

}  // namespace platform
