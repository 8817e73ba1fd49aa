#include "platform/art_store.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace platform {
namespace {

// A text not drawn for this many frames is let go: clocks, scores and the move log make new
// ones all the time, each a texture that is large in a large window.
constexpr long kFramesToKeepUnusedTexts = 60;
// Art rasterised as the window opened is uploaded until this much of a frame has gone; the
// rest waits a frame.
constexpr std::chrono::milliseconds kUploadBudget{8};
// Textures for a new scale are made this many bytes a frame, after the first: in software each
// is cleared as it is made, and a large window's backdrop alone takes a good part of a frame.
constexpr std::size_t kNewArtBytesPerFrame = 16u << 20;
// The art ahead kept beyond the current screen's, in the bytes of its textures.
constexpr std::size_t kAheadBudget = 16u << 20;

bool finished(const std::future<bool>& f) {
  return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

constexpr engine::PictureRef kFirstRun = -2;

constexpr std::uint32_t kArgb = SDL_PIXELFORMAT_ARGB8888;

// Straight-alpha pixel `top` over `under`.
std::uint32_t over(std::uint32_t top, std::uint32_t under) {
  const std::uint32_t a = top >> 24, b = under >> 24;
  if (a == 255 || b == 0) return top;
  if (a == 0) return under;
  const std::uint32_t below = b * (255 - a) / 255, out = a + below;
  const auto channel = [&](int shift) {
    return ((((top >> shift) & 0xFF) * a + ((under >> shift) & 0xFF) * below + out / 2) / out)
           << shift;
  };
  return (out << 24) | channel(16) | channel(8) | channel(0);
}

// The baked pixels, once in a texture, are left to the page cache rather than counted in the
// process's memory; read again, they come back from the file.
void give_back(const BakedFrame& frame) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(frame.pixels);
  const std::uintptr_t end = start + static_cast<std::uintptr_t>(frame.width) *
                                         static_cast<std::uintptr_t>(frame.height) * 4;
  const std::uintptr_t first = (start + page - 1) / page * page, last = end / page * page;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

std::size_t bytes_of(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

template <class Map>
std::vector<ArtStore::PictureKey> keys_of(const Map& map) {
  std::vector<ArtStore::PictureKey> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

ArtStore::ArtStore(SDL_Renderer* renderer, const engine::PictureTable& pictures,
                   engine::FontTable fonts, BakedFrames baked, RasterWorker& worker,
                   FirstArt first_art, std::vector<PictureKey> ahead, std::uint32_t opaque_format)
    : renderer_(renderer),
      pictures_(pictures),
      baked_(std::move(baked)),
      worker_(worker),
      opaque_format_(opaque_format),
      texts_raster_(pictures, fonts),
      first_art_(std::move(first_art)),
      ahead_keys_(std::move(ahead)) {}

ArtStore::~ArtStore() {
  abandon_drawings();
  free_abandoned();
  destroy_all(view_);
  destroy_all(ready_);
  destroy_all(ahead_);
  drop_texts([](const Text&) { return true; });
}

void ArtStore::drop_texts(const std::function<bool(const Text&)>& unwanted) {
  std::erase_if(texts_, [&](const auto& entry) {
    if (!unwanted(entry.second)) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void ArtStore::destroy_all(std::map<PictureKey, SDL_Texture*>& textures) {
  for (auto& [key, texture] : textures) SDL_DestroyTexture(texture);
  textures.clear();
}

// Another language's words are other art: everything is made again, and the baked art, which
// is English, is not used in another.
void ArtStore::forget_art() {
  language_ = engine::language();
  worker_.drop_queued();
  abandon_drawings();
  destroy_all(view_);
  destroy_all(ready_);
  destroy_all(ahead_);
  first_art_.clear();
}

void ArtStore::aim(double scale) {
  if (scale == aimed_scale_) return;
  worker_.drop_queued();
  abandon_drawings();
  destroy_all(ready_);
  aimed_scale_ = scale;
}

bool ArtStore::advance(const std::vector<engine::DrawCommand>& commands, std::string_view screen) {
  if (engine::language() != language_) {
    forget_art();
    return true;
  }
  if (++frame_ % kFramesToKeepUnusedTexts == 0)
    drop_texts([this](const Text& t) { return t.used_in < frame_ - kFramesToKeepUnusedTexts; });
  free_abandoned();
  take_finished();
  install_first_art(std::chrono::steady_clock::now() + kUploadBudget);
  note_screen(commands, screen);
  if (aimed_scale_ == view_scale_) return false;
  bool all_ready = true;
  std::size_t asked = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    const std::optional<PictureKey> art = art_of(commands, i);
    if (!art) continue;
    const PictureKey key = *art;
    if (ready_.count(key)) continue;
    all_ready = false;
    if (asked < kNewArtBytesPerFrame) asked += request(key);
  }
  if (!all_ready) return false;
  keep_ahead_apart();
  destroy_all(view_);
  view_ = std::move(ready_);
  ready_.clear();
  drop_texts([](const Text&) { return true; });
  view_scale_ = aimed_scale_;
  texts_raster_.set_pixel_scale(view_scale_);
  first_art_.clear();  // made for one pixel per logical pixel, no longer the view's
  return true;
}

bool ArtStore::ready(const std::vector<engine::DrawCommand>& commands) {
  if (aimed_scale_ != view_scale_) return true;
  bool all = true;
  for (size_t i = 0; i < commands.size(); ++i) {
    const std::optional<PictureKey> art = art_of(commands, i);
    if (!art) continue;
    const PictureKey key = *art;
    if (view_.count(key)) continue;
    if (baked(key, view_scale_)) {
      picture(key);
      continue;
    }
    all = false;
    if (!first_art_.count(key)) request(key);
  }
  return all;
}

// While art for a new scale is on the worker, what the view lacks is made only if librsvg is
// free, so the frame never waits behind the worker's jobs: it goes without it and asks again.
SDL_Texture* ArtStore::picture(const PictureKey& key) {
  const auto it = view_.find(key);
  if (it != view_.end()) return it->second;
  const bool busy = aimed_scale_ != view_scale_;
  SDL_Texture* texture = make_now(key, busy);
  if (texture || !busy) view_[key] = texture;
  return texture;
}

SDL_Texture* ArtStore::text(engine::Font font, const std::string& text, engine::Rgb color) {
  const TextKey key{font, text, color};
  if (const auto it = texts_.find(key); it != texts_.end()) {
    it->second.used_in = frame_;
    return it->second.texture;
  }
  Image image = texts_raster_.render_text(font, text, color);
  unpremultiply(image);
  SDL_Texture* texture =
      image.empty() ? nullptr : make_texture(image.width, image.height, image.pixels.data(), false);
  texts_[key] = {texture, frame_};
  return texture;
}

std::vector<ArtStore::PictureKey> ArtStore::held() const { return keys_of(view_); }

std::vector<ArtStore::PictureKey> ArtStore::held_ahead() const { return keys_of(ahead_); }

void ArtStore::note_screen(const std::vector<engine::DrawCommand>& commands,
                           std::string_view screen) {
  const bool changed = screen != screen_;
  if (changed) {
    screen_ = screen;
    shown_.clear();
  }
  for (size_t i = 0; i < commands.size(); ++i)
    if (const std::optional<PictureKey> art = art_of(commands, i)) shown_.insert(*art);
  if (changed) let_go_of_other_screens();
}

void ArtStore::let_go_of_other_screens() {
  const std::set<PictureKey> ahead = view_scale_ <= 1 ? kept_ahead(view_) : std::set<PictureKey>{};
  std::erase_if(view_, [&](const auto& entry) {
    if (shown_.count(entry.first) || ahead.count(entry.first)) return false;
    SDL_DestroyTexture(entry.second);
    return true;
  });
}

// The art ahead `from` holds, most wanted first, as much as the budget takes. What is baked is
// at hand in the program's own pages, and is made again from them at once.
std::set<ArtStore::PictureKey> ArtStore::kept_ahead(
    const std::map<PictureKey, SDL_Texture*>& from) const {
  std::set<PictureKey> kept;
  std::size_t bytes = 0;
  for (const PictureKey& key : ahead_keys_) {
    const auto it = from.find(key);
    if (it == from.end() || baked(key, 1)) continue;
    bytes += bytes_of(it->second);
    if (bytes > kAheadBudget) break;
    kept.insert(key);
  }
  return kept;
}

// As the view's scale changes: leaving one pixel per logical pixel or less, the art ahead stays
// at the old scale beside the view; coming back to it, what is at that scale joins the view.
void ArtStore::keep_ahead_apart() {
  if (view_scale_ <= 1 && aimed_scale_ > 1) {
    if (view_scale_ == 1) install_first_art(std::chrono::steady_clock::time_point::max());
    destroy_all(ahead_);
    for (const PictureKey& key : kept_ahead(view_)) {
      ahead_[key] = view_[key];
      view_.erase(key);
    }
    ahead_scale_ = view_scale_;
  } else if (aimed_scale_ <= 1) {
    for (auto& [key, texture] : ahead_)
      if (ahead_scale_ != aimed_scale_ || !ready_.emplace(key, texture).second)
        SDL_DestroyTexture(texture);
    ahead_.clear();
  }
}

SDL_Texture* ArtStore::take_ahead(const PictureKey& key) {
  const auto it = ahead_.find(key);
  if (it == ahead_.end() || ahead_scale_ != aimed_scale_) return nullptr;
  SDL_Texture* texture = it->second;
  ahead_.erase(it);
  return texture;
}

std::optional<ArtStore::PictureKey> ArtStore::art_of(
    const std::vector<engine::DrawCommand>& commands, size_t index) {
  const engine::DrawCommand& c = commands[index];
  if (c.kind == engine::DrawCommand::Kind::text) return std::nullopt;
  size_t run = 0;
  while (run < commands.size() && commands[run].kind == engine::DrawCommand::Kind::backdrop) ++run;
  if (run < 2 || index >= run) return PictureKey{c.picture, c.frame};
  if (index > 0) return std::nullopt;
  std::vector<PictureKey> layers;
  for (size_t i = 0; i < run; ++i) layers.emplace_back(commands[i].picture, commands[i].frame);
  const auto it = std::find(runs_.begin(), runs_.end(), layers);
  const auto n = static_cast<engine::PictureRef>(it - runs_.begin());
  if (it == runs_.end()) runs_.push_back(std::move(layers));
  return PictureKey{kFirstRun - n, 0};
}

std::vector<ArtStore::PictureKey> ArtStore::layers(const PictureKey& key) const {
  if (key.first > kFirstRun) return {key};
  return runs_[static_cast<size_t>(kFirstRun - key.first)];
}

bool ArtStore::baked(const PictureKey& key, double scale) const {
  if (scale != 1 || language_ != "en") return false;
  const std::vector<PictureKey> all = layers(key);
  return std::all_of(all.begin(), all.end(),
                     [this](const PictureKey& layer) { return baked_.count(layer) > 0; });
}

// Baked layers are laid one over the other as they are.
SDL_Texture* ArtStore::from_baked(const PictureKey& key) {
  const std::vector<PictureKey> all = layers(key);
  const BakedFrame& first = *baked_.at(all.front());
  SDL_Texture* texture = nullptr;
  if (all.size() == 1) {
    texture = make_texture(first.width, first.height, first.pixels, first.opaque);
  } else {
    std::vector<std::uint32_t> pixels(
        first.pixels,
        first.pixels + static_cast<size_t>(first.width) * static_cast<size_t>(first.height));
    for (size_t i = 1; i < all.size(); ++i) {
      const BakedFrame& layer = *baked_.at(all[i]);
      if (layer.width != first.width || layer.height != first.height) continue;
      for (size_t p = 0; p < pixels.size(); ++p) pixels[p] = over(layer.pixels[p], pixels[p]);
    }
    const bool opaque =
        std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p >> 24 == 255; });
    texture = make_texture(first.width, first.height, pixels.data(), opaque);
  }
  for (const PictureKey& layer : all) give_back(*baked_.at(layer));
  return texture;
}

bool ArtStore::backdrop(const PictureKey& key) const {
  return key.first <= kFirstRun || pictures_[key.first].kind == engine::PictureKind::backdrop;
}

// An opaque backdrop is copied without blending, which is many times faster in software.
SDL_Texture* ArtStore::make_texture(int width, int height, const std::uint32_t* pixels,
                                    bool opaque) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, opaque ? opaque_format_ : kArgb,
                                     SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}

// A backdrop is drawn in the opaque art's format, in the hope that it comes out opaque; the
// rest, in the hope that it does not.
std::uint32_t ArtStore::format_for(const PictureKey& key) const {
  return backdrop(key) ? opaque_format_ : kArgb;
}

// Art is drawn straight into the pixels of a locked texture, so it is never held twice. The
// job clears them first, as a locked texture's pixels are not promised to be blank.
std::function<bool()> ArtStore::drawing_job(const PictureKey& key, double scale, Drawing& into) {
  // Copies of the pictures: at quitting the job may outlive the picture table.
  std::vector<std::pair<engine::Picture, int>> drawn;
  for (const PictureKey& layer : layers(key))
    drawn.emplace_back(pictures_[layer.first], layer.second);
  const PixelSize size = raster_size(drawn.front().first, scale);
  void* pixels = nullptr;
  int pitch = 0;
  into.texture = locked_texture(size, format_for(key), pixels, pitch);
  into.pixels = static_cast<const std::uint32_t*>(pixels);
  into.pitch = pitch;
  if (!into.texture) return [] { return false; };
  return [drawn = std::move(drawn), scale, size, pitch, out = static_cast<std::uint32_t*>(pixels)] {
    for (int y = 0; y < size.height; ++y)
      std::fill_n(out + static_cast<std::ptrdiff_t>(y) * (pitch / 4), size.width, 0u);
    for (const auto& [picture, frame] : drawn) rasterize_into(picture, frame, scale, out, pitch);
    return unpremultiply(out, size.width, size.height, pitch);
  };
}

SDL_Texture* ArtStore::locked_texture(PixelSize size, std::uint32_t format, void*& pixels,
                                      int& pitch) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
  if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

SDL_Texture* ArtStore::make_if_free(const PictureKey& key) {
  const std::vector<PictureKey> all = layers(key);
  const PixelSize size = raster_size(pictures_[all.front().first], view_scale_);
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Texture* texture = locked_texture(size, format_for(key), pixels, pitch);
  if (!texture) return nullptr;
  auto* out = static_cast<std::uint32_t*>(pixels);
  for (int y = 0; y < size.height; ++y)
    std::fill_n(out + static_cast<std::ptrdiff_t>(y) * (pitch / 4), size.width, 0u);
  bool drawn = true;
  for (const PictureKey& layer : all)
    drawn = drawn &&
            rasterize_into_if_free(pictures_[layer.first], layer.second, view_scale_, out, pitch);
  if (!drawn) {
    SDL_UnlockTexture(texture);
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return settle({texture, {}, out, pitch}, unpremultiply(out, size.width, size.height, pitch));
}

// A fault in the art (a bad picture file) is passed on once its texture is freed.
SDL_Texture* ArtStore::finish(Drawing drawing) {
  if (!drawing.texture) return nullptr;
  bool opaque = false;
  try {
    opaque = drawing.opaque.get();
  } catch (...) {
    SDL_UnlockTexture(drawing.texture);
    SDL_DestroyTexture(drawing.texture);
    throw;
  }
  return settle(drawing, opaque);
}

// Unlocks drawn art. Art that did not come out as its format hoped is copied into the format
// that fits it.
SDL_Texture* ArtStore::settle(const Drawing& drawing, bool opaque) {
  SDL_Texture* texture = drawing.texture;
  std::uint32_t format = 0;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, &format, nullptr, &w, &h);
  const std::uint32_t fits = opaque ? opaque_format_ : kArgb;
  if (format != fits) {
    texture = SDL_CreateTexture(renderer_, fits, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture) SDL_UpdateTexture(texture, nullptr, drawing.pixels, drawing.pitch);
    SDL_UnlockTexture(drawing.texture);
    SDL_DestroyTexture(drawing.texture);
    if (!texture) return nullptr;
  } else {
    SDL_UnlockTexture(texture);
  }
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

// What is on its way for the view's scale is waited for, the rest made here rather than
// behind the worker's queue.
SDL_Texture* ArtStore::make_now(const PictureKey& key, bool only_if_free) {
  if (baked(key, view_scale_)) return from_baked(key);
  if (const auto first = first_art_.find(key); first != first_art_.end()) {
    const Image image = first->second.get();
    first_art_.erase(first);
    return image.empty()
               ? nullptr
               : make_texture(image.width, image.height, image.pixels.data(), image.opaque);
  }
  if (const auto d = drawing_.find(key); d != drawing_.end() && aimed_scale_ == view_scale_) {
    Drawing drawing = std::move(d->second);
    drawing_.erase(d);
    return finish(std::move(drawing));
  }
  if (only_if_free) return make_if_free(key);
  Drawing drawing;
  std::packaged_task<bool()> job(drawing_job(key, view_scale_, drawing));
  drawing.opaque = job.get_future();
  job();
  return finish(std::move(drawing));
}

std::size_t ArtStore::request(const PictureKey& key) {
  if (drawing_.count(key)) return 0;
  SDL_Texture* texture = take_ahead(key);
  if (texture) {
    ready_[key] = texture;
  } else if (baked(key, aimed_scale_)) {
    texture = ready_[key] = from_baked(key);
  } else {
    Drawing drawing;
    std::function<bool()> job = drawing_job(key, aimed_scale_, drawing);
    drawing.opaque = worker_.submit(std::move(job));
    texture = drawing.texture;
    drawing_.emplace(key, std::move(drawing));
  }
  return bytes_of(texture);
}

// Finished art waits for the rest of the frame's, or, made for the view's own scale after
// all, joins it unless the view made it meanwhile or the screen that asked for it has gone.
void ArtStore::take_finished() {
  for (auto it = drawing_.begin(); it != drawing_.end();) {
    if (it->second.texture && !finished(it->second.opaque)) {
      ++it;
      continue;
    }
    SDL_Texture* texture = finish(std::move(it->second));
    const bool for_view = aimed_scale_ == view_scale_;
    auto& into = for_view ? view_ : ready_;
    if (into.count(it->first) || (for_view && !shown_.count(it->first)))
      SDL_DestroyTexture(texture);
    else
      into[it->first] = texture;
    it = drawing_.erase(it);
  }
}

void ArtStore::install_first_art(std::chrono::steady_clock::time_point until) {
  for (auto it = first_art_.begin(); it != first_art_.end();) {
    if (std::chrono::steady_clock::now() > until) return;
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    const Image image = it->second.get();
    if (!view_.count(it->first))
      view_[it->first] = image.empty() ? nullptr
                                       : make_texture(image.width, image.height,
                                                      image.pixels.data(), image.opaque);
    it = first_art_.erase(it);
  }
}

void ArtStore::abandon_drawings() {
  for (auto& [key, drawing] : drawing_) abandoned_.push_back(std::move(drawing));
  drawing_.clear();
}

void ArtStore::free_abandoned() {
  std::erase_if(abandoned_, [](Drawing& d) {
    if (d.texture && !finished(d.opaque)) return false;
    if (d.texture) {
      SDL_UnlockTexture(d.texture);
      SDL_DestroyTexture(d.texture);
    }
    return true;
  });
}

}  // namespace platform
