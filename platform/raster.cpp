/*
 * Turns SVG pictures and texts into 32-bit ARGB pixels at a given scale. For a picture, frame_svg
 * builds the markup and rasterize_holding draws it through librsvg and cairo into the caller's
 * memory, one thread at a time under librsvg_lock. Texts go through SDL_ttf without that lock.
 * Rasterizer caches both, and takes in its prefetched pictures before a picture lookup or a change
 * of scale. RasterWorker is separate: one thread that takes jobs from a queue guarded by its own
 * mutex.
 */
#include "platform/raster.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "assets/embedded.h"
#include "engine/text.h"

namespace platform {
namespace {

// Texts change every second (clocks), so the cache is bounded.
constexpr size_t kMaxCachedTexts = 256;

// librsvg (and the cairo font code under it) crashes when two threads render at once, even
// with separate handles: every use of it, on any thread, holds this lock.
std::mutex librsvg_lock;

}  // namespace

// One TTF_Font per (file, pixel size); the font files are embedded.
struct Rasterizer::FontCache {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  bool ready = false;

  // If SDL_ttf cannot start, ready stays false, get returns null and render_text gives an empty
  // image.
  FontCache() { ready = TTF_WasInit() || TTF_Init() == 0; }
  ~FontCache() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
  }
  TTF_Font* get(std::string_view file, int pixel_size) {
    if (!ready) return nullptr;
    auto& slot = fonts[{std::string(file), pixel_size}];
    // A font that failed to open leaves a null slot, so the next call tries it again.
    if (slot) return slot;
    const std::string_view data = assets::file(file);
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    // The 1 makes SDL_ttf free rw along with the font. The embedded bytes are not copied, so they
    // must outlive the font.
    slot = TTF_OpenFontRW(rw, 1, pixel_size);
    return slot;
  }
};

Rasterizer::Rasterizer(const engine::PictureTable& pictures, engine::FontTable fonts)
    : pictures_(pictures), faces_(fonts), fonts_(std::make_unique<FontCache>()) {}

Rasterizer::~Rasterizer() { finish_prefetches(); }

void Rasterizer::prefetch(engine::PictureRef picture, int frame) {
  const auto key = std::make_pair(picture, frame);
  if (picture_cache_.count(key) || prefetched_.count(key)) return;
  // The job reads scale_ and pictures_ with no lock, so neither may change until finish_prefetches
  // has waited for it.
  prefetched_.emplace(key, std::async(std::launch::async, [this, picture, frame] {
                        return render_picture(picture, frame);
                      }));
}

void Rasterizer::finish_prefetches() {
  // get() waits for the job, and throws here whatever the job threw.
  for (auto& [key, pending] : prefetched_) picture_cache_.emplace(key, pending.get());
  prefetched_.clear();
}

void Rasterizer::set_pixel_scale(double scale) {
  if (scale == scale_) return;
  // This must come before scale_ is written, since running jobs read it. Their pictures, drawn at
  // the old scale, then go with the rest of the cache.
  finish_prefetches();
  scale_ = scale;
  picture_cache_.clear();
  text_cache_.clear();
  fonts_ = std::make_unique<FontCache>();
}

// The reference holds until the cache is next cleared, by a change of scale or by a call after a
// change of language.
const Image& Rasterizer::picture(engine::PictureRef picture, int frame) {
  // Waits for every prefetch, not just the picture asked for. Coming before the language check, it
  // lets pictures prefetched in the old language be cleared too.
  finish_prefetches();
  if (engine::language() != language_) {  // the words in the art are others now
    picture_cache_.clear();
    language_ = engine::language();
  }
  const auto key = std::make_pair(picture, frame);
  auto it = picture_cache_.find(key);
  if (it == picture_cache_.end())
    it = picture_cache_.emplace(key, render_picture(picture, frame)).first;
  return it->second;
}

const Image& Rasterizer::text(engine::Font font, const std::string& text, engine::Rgb color) {
  const auto key = std::make_tuple(font, text, color);
  auto it = text_cache_.find(key);
  if (it == text_cache_.end()) {
    // A full cache is emptied whole, so a reference from an earlier call may end with any call
    // that adds a text.
    if (text_cache_.size() >= kMaxCachedTexts) text_cache_.clear();
    it = text_cache_.emplace(key, render_text(font, text, color)).first;
  }
  return it->second;
}

Image Rasterizer::render_picture(engine::PictureRef ref, int frame) const {
  return rasterize(pictures_[ref], frame, scale_);
}

// Rounds to the nearest pixel, halves away from zero: a width of 10 at scale 1.25 is 12.5 and
// gives 13. Neither side falls below 1, so tiny art still has a pixel to draw into.
PixelSize raster_size(const engine::Picture& picture, double scale) {
  return {std::max(1, static_cast<int>(std::lround(picture.width * scale))),
          std::max(1, static_cast<int>(std::lround(picture.height * scale)))};
}

Image rasterize(const engine::Picture& picture, int frame, double scale) {
  const PixelSize size = raster_size(picture, scale);
  // Drawn straight into the image's pixels, so large art is never held twice; cairo's rows of
  // this format are packed.
  Image image{size.width, size.height,
              std::vector<std::uint32_t>(static_cast<size_t>(size.width) *
                                         static_cast<size_t>(size.height))};
  rasterize_into(picture, frame, scale, image.pixels.data(), size.width * 4);
  return image;
}

namespace {

// A frame's SVG as it is drawn: filled in, and in a language other than English (in which the
// art was laid out) with each text fitted to its place.
std::string frame_svg(const engine::Picture& picture, int frame) {
  const std::string_view source = assets::file("svg/" + picture.file);
  if (source.empty()) throw std::runtime_error("missing picture file " + picture.file);
  // A frame number out of range falls back to frame 0.
  const int frame_index = frame >= 0 && frame < picture.frames ? frame : 0;
  std::string svg = engine::PictureTable::instantiate(picture, frame_index, std::string(source));
  return engine::language() == "en" ? svg : fit_texts(picture, std::move(svg));
}

// Rasterises with librsvg_lock held through `lock`, which it gives back.
void rasterize_holding(std::unique_lock<std::mutex>& lock, const engine::Picture& picture,
                       int frame, double scale, std::uint32_t* pixels, int pitch) {
  // Built while the lock is held, as in text_spans. The mutex is not recursive, so nothing called
  // from frame_svg may take it again.
  const std::string svg = frame_svg(picture, frame);

  const PixelSize size = raster_size(picture, scale);
  // The surface borrows the caller's pixels, which must stay alive until it is finished below.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                          CAIRO_FORMAT_ARGB32, size.width, size.height, pitch);
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    // The message is copied before the GError that owns it is freed.
    const std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    lock.unlock();
    cairo_surface_destroy(surface);
    throw std::runtime_error("bad picture file " + picture.file + ": " + why);
  }
  cairo_t* cr = cairo_create(surface);
  // librsvg fits the document to this viewport, so the rounded pixel size, not scale itself,
  // decides how large the art is drawn.
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.width),
                               static_cast<double>(size.height)};
  rsvg_handle_render_document(handle, cr, &viewport, nullptr);
  cairo_destroy(cr);
  g_object_unref(handle);
  // The handle is gone by now, so another thread may start rendering while this one only closes
  // its own surface.
  lock.unlock();
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
}

}  // namespace

std::vector<TextSpan> text_spans(const engine::Picture& picture, int frame) {
  std::lock_guard lock(librsvg_lock);
  const std::string svg = frame_svg(picture, frame);
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  if (!handle) throw std::runtime_error("bad picture file " + picture.file);
  std::vector<TextSpan> spans = text_spans(handle, picture, svg);
  g_object_unref(handle);
  return spans;
}

void rasterize_into(const engine::Picture& picture, int frame, double scale, std::uint32_t* pixels,
                    int pitch) {
  std::unique_lock lock(librsvg_lock);
  rasterize_holding(lock, picture, frame, scale, pixels, pitch);
}

bool rasterize_into_if_free(const engine::Picture& picture, int frame, double scale,
                            std::uint32_t* pixels, int pitch) {
  // Never waits for the lock, but once it has it, the whole drawing runs on the calling thread.
  std::unique_lock lock(librsvg_lock, std::try_to_lock);
  if (!lock.owns_lock()) return false;
  rasterize_holding(lock, picture, frame, scale, pixels, pitch);
  return true;
}

bool unpremultiply(std::uint32_t* pixels, int width, int height, int pitch) {
  std::uint32_t least_alpha = 255;
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and the pointer steps in 4-byte pixels, hence the division.
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * (pitch / 4);
    for (std::uint32_t* p = row; p != row + width; ++p) {
      const std::uint32_t a = *p >> 24;
      least_alpha = std::min(least_alpha, a);
      // Clear pixels become plain 0, which also avoids dividing by zero; full alpha needs no
      // change.
      if (a == 0 || a == 255) {
        *p = a == 0 ? 0 : *p;
        continue;
      }
      // Divides by alpha, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
      // cap at 255 keeps a channel larger than its alpha from spilling into the next one.
      const auto div = [a](std::uint32_t v) {
        return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a);
      };
      *p = (a << 24) | (div((*p >> 16) & 0xFF) << 16) | (div((*p >> 8) & 0xFF) << 8) |
           div(*p & 0xFF);
    }
  }
  return least_alpha == 255;
}

void unpremultiply(Image& image) {
  image.opaque = unpremultiply(image.pixels.data(), image.width, image.height, image.width * 4);
}

Image rasterize_straight(const engine::Picture& picture, int frame, double scale) {
  Image image = rasterize(picture, frame, scale);
  unpremultiply(image);
  return image;
}

// thread_ is the last member declared, so the mutex, queue and flags that run() uses exist before
// the thread starts.
RasterWorker::RasterWorker() : thread_([this] { run(); }) {}

RasterWorker::~RasterWorker() {
  stop();
  if (thread_.joinable()) thread_.join();
}

bool RasterWorker::stop() {
  bool running = false;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
    // run() sets running_ in the same locked step that takes a job, so a job is seen here either
    // as queued, and dropped, or as under way.
    running = running_;
  }
  wake_.notify_one();
  return running;
}

namespace {
// Never destroyed: the process may end with one of them still drawing.
std::vector<std::unique_ptr<RasterWorker>>& left_workers() {
  static auto* const left = new std::vector<std::unique_ptr<RasterWorker>>;
  return *left;
}
}  // namespace

void RasterWorker::leave(std::unique_ptr<RasterWorker> worker) {
  worker->stop();
  left_workers().push_back(std::move(worker));
}

// Destroying each worker joins its thread, which is where the waiting happens. The list has no
// lock, so this and leave must not overlap.
void RasterWorker::finish_left() { left_workers().clear(); }

void RasterWorker::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void RasterWorker::drop_queued() {
  std::lock_guard lock(mutex_);
  jobs_.clear();
}

void RasterWorker::run() {
  // Linux limits a thread's name to 15 characters and refuses a longer one.
  pthread_setname_np(pthread_self(), "numbrel art");
  for (;;) {
    // Declared inside the loop so that a finished job and all it captured are released before
    // running_ turns false.
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      running_ = false;
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Tested before the queue is touched, so a job enqueued after stop() is never run.
      if (stopping_) return;
      task = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
    }
    // Runs unlocked, so enqueue, drop_queued and stop do not wait for a long job. An exception
    // from a submitted job lands in its future, not in this thread.
    task();
  }
}

Image Rasterizer::render_text(engine::Font font, const std::string& text, engine::Rgb color) {
  const engine::FontFace& face = engine::face(faces_, font);
  TTF_Font* ttf =
      fonts_->get(face.file, std::max(1, static_cast<int>(std::lround(face.pixel_size * scale_))));
  if (!ttf || text.empty()) return {};
  // The casts keep the low eight bits after each shift: 0x336699 gives red 0x33, green 0x66 and
  // blue 0x99.
  const SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
                    static_cast<Uint8>(color), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, text.c_str(), c);
  if (!rendered) return {};
  // Fixes the layout to alpha in the top byte, which the shifts below rely on.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return {};
  Image image;
  image.width = argb->w;
  image.height = argb->h;
  image.pixels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
  SDL_LockSurface(argb);
  // Surface rows may be padded, so the source steps by its pitch while the image's rows are
  // packed.
  for (int row = 0; row < argb->h; ++row) {
    const auto* src =
        reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(argb->pixels) +
                                               static_cast<ptrdiff_t>(row) * argb->pitch);
    std::uint32_t* dst = &image.pixels[static_cast<size_t>(row) * static_cast<size_t>(argb->w)];
    for (int col = 0; col < argb->w; ++col) {
      // SDL gives straight alpha; cairo wants it premultiplied.
      const std::uint32_t p = src[col];
      const std::uint32_t a = p >> 24;
      // Scales by alpha, rounding to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      const auto mul = [a](std::uint32_t v) { return (v * a + 127) / 255; };
      dst[col] =
          (a << 24) | (mul((p >> 16) & 0xFF) << 16) | (mul((p >> 8) & 0xFF) << 8) | mul(p & 0xFF);
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return image;
}

}  // namespace platform
