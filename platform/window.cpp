#include "platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/types.h"
#include "platform/renderer.h"

namespace platform {
namespace {

constexpr size_t kMaxTextTextures = 256;
constexpr int kOwnPagesFrom = 1 << 20;  // bytes
constexpr int kFramesBeforeRerasterising = 6;
constexpr engine::Rgb kTable = 0x17212B;
// Finished art is uploaded until this much of a frame has gone; the rest waits a frame.
constexpr std::chrono::milliseconds kUploadBudget{8};
// When more than this share of the screen changes, the whole frame is drawn afresh.
constexpr double kMostRedrawnInParts = 0.5;

// SDL tries each video driver in turn, some complaining on the terminal, and ends on one that
// draws nowhere; so only the drivers of the displays named are tried. False if none is named.
bool choose_video_driver() {
  if (std::getenv("SDL_VIDEODRIVER")) return true;
  std::string drivers;
  if (std::getenv("WAYLAND_DISPLAY")) drivers = "wayland";
  if (std::getenv("DISPLAY")) drivers += drivers.empty() ? "x11" : ",x11";
  if (drivers.empty()) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  return true;
}

// Without a display SDL falls back to drivers whose windows nobody can see.
bool draws_nowhere() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  return driver.empty() || driver == "offscreen" || driver == "dummy";
}

std::function<Image()> raster_job(const engine::Picture& picture, int frame, double scale) {
  return [&picture, frame, scale] { return rasterize_straight(picture, frame, scale); };
}

}  // namespace

Window::BakedFrames Window::index(const engine::PictureTable& pictures, const BakedArt& baked) {
  BakedFrames frames;
  for (int i = 0; i < baked.count; ++i) {
    const BakedFrame& f = baked.frames[i];
    if (const engine::PictureRef ref = pictures.by_name(f.picture); ref != engine::kNoPicture)
      frames.emplace(PictureKey{ref, f.frame}, &f);
  }
  return frames;
}

// For one device pixel per logical pixel, the scale the window opens at unless the display
// scales it: what is baked for it is not rasterised.
Window::PendingArt Window::submit_all(RasterWorker& worker, const engine::PictureTable& pictures,
                                      const engine::Canvas& canvas,
                                      const std::vector<engine::PictureRef>& ahead,
                                      const BakedFrames& baked) {
  PendingArt pending;
  const auto submit = [&](engine::PictureRef picture, int frame) {
    const PictureKey key{picture, frame};
    if (!pending.count(key) && !baked.count(key))
      pending.emplace(key, worker.submit(raster_job(pictures[picture], frame, 1)));
  };
  for (const engine::DrawCommand& c : canvas.commands())
    if (c.kind != engine::DrawCommand::Kind::text) submit(c.picture, c.frame);
  for (const engine::PictureRef picture : ahead)
    for (int frame = 0; frame < pictures[picture].frames; ++frame) submit(picture, frame);
  return pending;
}

std::unique_ptr<Window> Window::open(const engine::PictureTable& pictures,
                                     const engine::Canvas& first_frame,
                                     const std::vector<engine::PictureRef>& ahead,
                                     const BakedArt& baked, std::string& error) {
  // Art buffers are large and short-lived: each gets pages of its own, given back when it is
  // freed, rather than a share of the heap that would stay with the process.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  auto worker = std::make_unique<RasterWorker>();
  BakedFrames baked_frames = index(pictures, baked);
  PendingArt first_art = submit_all(*worker, pictures, first_frame, ahead, baked_frames);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  prefer_software_rendering_without_a_graphics_device();
  if (!choose_video_driver()) {
    error = "there is no display";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (draws_nowhere()) {
    error = "there is no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Numbrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        engine::kScreenWidth, engine::kScreenHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, engine::kScreenWidth / 2, engine::kScreenHeight / 2);
  SDL_Renderer* renderer = create_renderer(window);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer, pictures, std::move(baked_frames),
                                            std::move(worker), std::move(first_art)));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, const engine::PictureTable& pictures,
               BakedFrames baked, std::unique_ptr<RasterWorker> worker, PendingArt first_frame)
    : window_(window),
      renderer_(renderer),
      pictures_(pictures),
      baked_(std::move(baked)),
      texts_raster_(pictures),
      art_scale_(1),
      pending_(std::move(first_frame)),
      worker_(std::move(worker)) {
  SDL_RendererInfo info{};
  keeps_pixels_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  update_view();
}

Window::~Window() {
  worker_.reset();
  clear_textures();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::clear_textures() {
  for (auto& [key, art] : pictures_art_) SDL_DestroyTexture(art.texture);
  for (auto& [key, art] : texts_) SDL_DestroyTexture(art.texture);
  pictures_art_.clear();
  texts_.clear();
}

// Fits the logical screen into the real pixels, centred. Art is rasterised afresh for the new
// size once the size has held still for a moment; until then the old art is stretched, so
// dragging the window's edge stays smooth.
void Window::update_view() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != output_w_ || h != output_h_) {
    output_w_ = w;
    output_h_ = h;
    scale_ = std::max(0.01, std::min(static_cast<double>(w) / engine::kScreenWidth,
                                     static_cast<double>(h) / engine::kScreenHeight));
    offset_x_ = std::floor((w - engine::kScreenWidth * scale_) / 2);
    offset_y_ = std::floor((h - engine::kScreenHeight * scale_) / 2);
    frames_since_resize_ = 0;
    stale_ = true;
  }
  const bool first_view = pictures_art_.empty() && texts_.empty();
  if (scale_ != art_scale_ && (first_view || ++frames_since_resize_ >= kFramesBeforeRerasterising))
    set_art_scale(scale_);
}

// Art for the old scale still queued is of no use now; what is shown is asked for again as it
// is drawn.
void Window::set_art_scale(double scale) {
  worker_->drop_queued();
  pending_.clear();
  stale_ = true;
  art_scale_ = scale;
  texts_raster_.set_pixel_scale(scale);
}

void Window::to_logical(double window_x, double window_y, double& x, double& y) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const double px = window_x * output_w_ / std::max(1, ww);
  const double py = window_y * output_h_ / std::max(1, wh);
  x = (px - offset_x_) / scale_;
  y = (py - offset_y_) / scale_;
}

void Window::toggle_fullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowInput Window::poll() {
  WindowInput input;
  SDL_Event e;
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  while (SDL_PollEvent(&e)) {
    PointerEvent p{PointerEvent::Kind::move, 0, 0};
    switch (e.type) {
      case SDL_QUIT:
        input.quit = true;
        continue;
      case SDL_WINDOWEVENT:
        stale_ = true;  // exposed, resized or moved between screens: draw afresh
        continue;
      case SDL_KEYDOWN:
        if (e.key.repeat) continue;
        if (e.key.keysym.sym == SDLK_F11)
          toggle_fullscreen();
        else
          input.keys.emplace_back(SDL_GetKeyName(e.key.keysym.sym));
        continue;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them are skipped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) continue;
        p.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::press : PointerEvent::Kind::release;
        to_logical(e.button.x, e.button.y, p.x, p.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) continue;
        to_logical(e.motion.x, e.motion.y, p.x, p.y);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        p.kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::press
                 : e.type == SDL_FINGERUP ? PointerEvent::Kind::release
                                          : PointerEvent::Kind::move;
        to_logical(static_cast<double>(e.tfinger.x) * ww, static_cast<double>(e.tfinger.y) * wh,
                   p.x, p.y);
        break;
      default:
        continue;
    }
    input.pointer.push_back(p);
  }
  return input;
}

const BakedFrame* Window::baked(const PictureKey& key) const {
  if (art_scale_ != 1) return nullptr;
  const auto it = baked_.find(key);
  return it == baked_.end() ? nullptr : it->second;
}

void Window::request(const PictureKey& key) {
  if (pending_.count(key) || baked(key)) return;
  pending_.emplace(key, worker_->submit(raster_job(pictures_[key.first], key.second, art_scale_)));
}

void Window::prefetch(const engine::Canvas& canvas) {
  for (const engine::DrawCommand& c : canvas.commands()) {
    if (c.kind == engine::DrawCommand::Kind::text) continue;
    const auto it = pictures_art_.find({c.picture, c.frame});
    if (it == pictures_art_.end() || it->second.scale != art_scale_) request({c.picture, c.frame});
  }
}

// An opaque backdrop is kept in the window's own pixel format and copied without blending,
// which is many times faster in software; its pixels' layout is the same, the alpha unused.
SDL_Texture* Window::make_texture(int width, int height, const std::uint32_t* pixels,
                                  bool opaque_backdrop) {
  const Uint32 window_format = SDL_GetWindowPixelFormat(window_);
  const bool copied = opaque_backdrop && (window_format == SDL_PIXELFORMAT_RGB888 ||
                                          window_format == SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, copied ? window_format : Uint32{SDL_PIXELFORMAT_ARGB8888},
                        SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(t, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* Window::make_texture(const Image& image, bool backdrop) {
  return image.empty() ? nullptr
                       : make_texture(image.width, image.height, image.pixels.data(),
                                      backdrop && image.opaque);
}

bool Window::backdrop(const PictureKey& key) const {
  return pictures_[key.first].kind == engine::PictureKind::backdrop;
}

void Window::install(const PictureKey& key, SDL_Texture* texture) {
  Art& art = pictures_art_[key];
  if (art.texture) {
    SDL_DestroyTexture(art.texture);
    renewed_pictures_.push_back(key);
  }
  art = {texture, art_scale_};
}

void Window::install_finished_art() {
  const auto start = std::chrono::steady_clock::now();
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (std::chrono::steady_clock::now() - start > kUploadBudget) return;
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    install(it->first, make_texture(it->second.get(), backdrop(it->first)));
    it = pending_.erase(it);
  }
}

const Window::Art& Window::picture(engine::PictureRef picture, int frame) {
  const PictureKey key{picture, frame};
  const auto it = pictures_art_.find(key);
  if (it != pictures_art_.end() && it->second.scale == art_scale_) return it->second;
  if (const BakedFrame* b = baked(key)) {
    install(key, make_texture(b->width, b->height, b->pixels, backdrop(key) && b->opaque));
    return pictures_art_.at(key);
  }
  if (it != pictures_art_.end()) {
    request(key);
    return it->second;  // stretched until the new art is in
  }
  // Nothing to show meanwhile: what is on its way is waited for, the rest made here and now
  // rather than behind the worker's queue.
  const auto pending = pending_.find(key);
  Image image;
  if (pending == pending_.end()) {
    image = raster_job(pictures_[picture], frame, art_scale_)();
  } else {
    image = pending->second.get();
    pending_.erase(pending);
  }
  install(key, make_texture(image, backdrop(key)));
  return pictures_art_.at(key);
}

const Window::Art& Window::text(engine::Font font, const std::string& text, engine::Rgb color) {
  const TextKey key{font, text, color};
  auto it = texts_.find(key);
  if (it != texts_.end() && it->second.scale == art_scale_) return it->second;
  if (it == texts_.end() && texts_.size() >= kMaxTextTextures) {
    for (auto& [k, art] : texts_) SDL_DestroyTexture(art.texture);
    texts_.clear();
  }
  Image image = texts_raster_.render_text(font, text, color);
  unpremultiply(image);
  if (it != texts_.end()) {
    SDL_DestroyTexture(it->second.texture);
    renewed_texts_.push_back(key);
  }
  Art& art = texts_[key];
  art = {make_texture(image, false), art_scale_};
  return art;
}

bool Window::sharp() const {
  if (art_scale_ != scale_ || !pending_.empty()) return false;
  return std::all_of(shown_.begin(), shown_.end(), [this](const engine::DrawCommand& c) {
    if (c.kind == engine::DrawCommand::Kind::text) {
      const auto it = texts_.find({c.font, c.text, c.color});
      return it != texts_.end() && it->second.scale == scale_;
    }
    const auto it = pictures_art_.find({c.picture, c.frame});
    return it != pictures_art_.end() && it->second.scale == scale_;
  });
}

// --- drawing ------------------------------------------------------------------------------

// The letterbox bars too are the table, not black.
void Window::paint_table() {
  SDL_SetRenderDrawColor(renderer_, kTable >> 16, (kTable >> 8) & 0xFF, kTable & 0xFF, 255);
  SDL_RenderClear(renderer_);
}

SDL_Rect Window::screen_rect() const {
  return {static_cast<int>(offset_x_), static_cast<int>(offset_y_),
          static_cast<int>(std::lround(engine::kScreenWidth * scale_)),
          static_cast<int>(std::lround(engine::kScreenHeight * scale_))};
}

// Where a command's art lands, at the window's scale; art made for another scale is stretched
// until art for this one is ready.
Window::Spot Window::spot(const engine::DrawCommand& c) {
  using Kind = engine::DrawCommand::Kind;
  const Art& art =
      c.kind == Kind::text ? text(c.font, c.text, c.color) : picture(c.picture, c.frame);
  Spot s{art.texture, {}, 0, 0};
  if (!s.texture) return s;
  SDL_QueryTexture(s.texture, nullptr, nullptr, &s.texture_w, &s.texture_h);
  if (c.kind == Kind::backdrop) {
    const SDL_Rect screen = screen_rect();
    s.dst = {static_cast<float>(screen.x), static_cast<float>(screen.y),
             static_cast<float>(screen.w), static_cast<float>(screen.h)};
    return s;
  }
  const double stretch = scale_ / art.scale;
  const double tw = s.texture_w * stretch, th = s.texture_h * stretch;
  if (c.kind == Kind::text) {
    const double x = offset_x_ + c.x * scale_;
    const double left = c.align == engine::Align::left    ? x
                        : c.align == engine::Align::right ? x - tw
                                                          : x - tw / 2;
    s.dst = {static_cast<float>(std::round(left)),
             static_cast<float>(std::round(offset_y_ + c.y * scale_)), static_cast<float>(tw),
             static_cast<float>(th)};
    return s;
  }
  const float w = static_cast<float>(tw) * c.scale, h = static_cast<float>(th) * c.scale;
  s.dst = {static_cast<float>(offset_x_ + c.x * scale_) - w / 2,
           static_cast<float>(offset_y_ + c.y * scale_) - h / 2, w, h};
  return s;
}

// A pixel's margin all round covers the renderer's rounding of where a copy starts; a turned
// copy may fill the square its diagonal spans.
Placement Window::place(const engine::DrawCommand& c, const Spot& s) {
  if (!s.texture) return {};
  const bool turned = c.kind == engine::DrawCommand::Kind::sprite && c.angle != 0;
  const float reach = turned ? std::hypot(s.dst.w, s.dst.h) / 2 + 2 : 0;
  const float cx = s.dst.x + s.dst.w / 2, cy = s.dst.y + s.dst.h / 2;
  const float left = turned ? cx - reach : s.dst.x, top = turned ? cy - reach : s.dst.y;
  const float right = turned ? cx + reach : s.dst.x + s.dst.w;
  const float bottom = turned ? cy + reach : s.dst.y + s.dst.h;
  const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
  Placement p;
  p.bounds = {x, y, static_cast<int>(std::ceil(right)) + 1 - x,
              static_cast<int>(std::ceil(bottom)) + 1 - y};
  p.clips_exactly = !turned && static_cast<int>(s.dst.w) == s.texture_w &&
                    static_cast<int>(s.dst.h) == s.texture_h;
  return p;
}

void Window::draw(const engine::DrawCommand& c, const Spot& s) {
  if (!s.texture) return;
  if (c.kind != engine::DrawCommand::Kind::sprite) {
    SDL_RenderCopyF(renderer_, s.texture, nullptr, &s.dst);
    return;
  }
  SDL_SetTextureAlphaMod(s.texture,
                         static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.f, 1.f) * 255)));
  SDL_SetTextureColorMod(s.texture, static_cast<Uint8>(c.color >> 16),
                         static_cast<Uint8>(c.color >> 8), static_cast<Uint8>(c.color));
  // The software renderer's rotating copy makes a rotated surface first, even for no angle.
  if (c.angle == 0)
    SDL_RenderCopyF(renderer_, s.texture, nullptr, &s.dst);
  else
    SDL_RenderCopyExF(renderer_, s.texture, nullptr, &s.dst, -c.angle, nullptr, SDL_FLIP_NONE);
}

bool Window::renewed(const engine::DrawCommand& c) const {
  if (c.kind == engine::DrawCommand::Kind::text)
    return std::find(renewed_texts_.begin(), renewed_texts_.end(),
                     TextKey{c.font, c.text, c.color}) != renewed_texts_.end();
  return std::find(renewed_pictures_.begin(), renewed_pictures_.end(),
                   PictureKey{c.picture, c.frame}) != renewed_pictures_.end();
}

void Window::draw_whole(const std::vector<engine::DrawCommand>& commands) {
  paint_table();
  const SDL_Rect screen = screen_rect();
  SDL_RenderSetClipRect(renderer_, &screen);
  for (size_t i = 0; i < commands.size(); ++i) draw(commands[i], spots_[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Each part is drawn afresh from the table up, with every command that reaches into it.
void Window::draw_parts(const std::vector<engine::DrawCommand>& commands,
                        const std::vector<SDL_Rect>& parts) {
  const SDL_Rect screen = screen_rect();
  for (const SDL_Rect& part : parts) {
    SDL_Rect clip;
    if (!SDL_IntersectRect(&part, &screen, &clip)) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kTable >> 16, (kTable >> 8) & 0xFF, kTable & 0xFF, 255);
    SDL_RenderFillRect(renderer_, &clip);
    for (size_t i = 0; i < commands.size(); ++i)
      if (SDL_HasIntersection(&placements_[i].bounds, &clip)) draw(commands[i], spots_[i]);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Where the window keeps its pixels from frame to frame, only the parts that changed are drawn.
bool Window::present(const engine::Canvas& canvas) {
  update_view();
  install_finished_art();
  install_icon();
  const std::vector<engine::DrawCommand>& commands = canvas.commands();
  // Art renewed for the window's size is drawn even when the frame is the same.
  if (!stale_ && commands == shown_ &&
      std::none_of(commands.begin(), commands.end(),
                   [this](const engine::DrawCommand& c) { return renewed(c); }))
    return false;
  spots_.clear();
  placements_.clear();
  for (const engine::DrawCommand& c : commands) {
    spots_.push_back(spot(c));
    placements_.push_back(place(c, spots_.back()));
  }
  std::vector<SDL_Rect> parts;
  if (keeps_pixels_ && !stale_)
    parts = damage(shown_, shown_at_, commands, placements_,
                   [this](const engine::DrawCommand& c) { return renewed(c); });
  if (keeps_pixels_ && !stale_ &&
      static_cast<double>(area(parts)) <=
          kMostRedrawnInParts * static_cast<double>(output_w_) * output_h_)
    draw_parts(commands, parts);
  else
    draw_whole(commands);
  stale_ = false;
  renewed_pictures_.clear();
  renewed_texts_.clear();
  shown_ = commands;
  shown_at_.swap(placements_);
  SDL_RenderPresent(renderer_);
  return true;
}

void Window::set_icon(engine::PictureRef picture, int frame) {
  constexpr int kIconSize = 64;
  icon_picture_ = {picture, frame};
  icon_ = worker_->submit(raster_job(pictures_[picture], frame,
                                     static_cast<double>(kIconSize) / pictures_[picture].width));
}

void Window::install_icon() {
  if (!icon_.valid() || icon_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return;
  Image image;
  try {
    image = icon_.get();
  } catch (const std::future_error&) {  // dropped from the queue by a new art scale
    set_icon(icon_picture_.first, icon_picture_.second);
    return;
  }
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                         image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::pace() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / engine::kFramesPerSecond;
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (next_frame_ == 0 || now > next_frame_ + period) next_frame_ = now;
  next_frame_ += period;
  if (now < next_frame_) SDL_Delay(static_cast<Uint32>((next_frame_ - now) * 1000 / frequency));
}

}  // namespace platform
