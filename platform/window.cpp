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
#include "platform/window_size.h"

namespace platform {
namespace {

constexpr int kOwnPagesFrom = 1 << 20;  // bytes
constexpr int kFramesBeforeRerasterising = 6;
constexpr engine::Rgb kTable = 0x17212B;
// A frame whose art is not ready waits at most this many frames for it, then makes it.
constexpr int kFramesToWaitForArt = 30;
// When more than this share of the screen changes, the whole frame is drawn afresh.
constexpr double kMostRedrawnInParts = 0.5;
// A window manager grants a change of size within this many frames or not at all.
constexpr int kFramesToGrantASize = 15;
constexpr SDL_Point kSmallest = {engine::kScreenWidth / 2, engine::kScreenHeight / 2};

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

// A job holds its own copy of the picture: at quitting it may outlive the picture table.
std::function<Image()> raster_job(const engine::Picture& picture, int frame, double scale) {
  return [picture, frame, scale] { return rasterize_straight(picture, frame, scale); };
}

// The software renderer draws into the window's own pixels: where they are RGB888, opaque art
// held in that format is copied into them as it is.
std::uint32_t opaque_format(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  return software && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888
             ? SDL_PIXELFORMAT_RGB888
             : SDL_PIXELFORMAT_ARGB8888;
}

// SDL's name of the key, after the modifiers held with it: "shift+Tab", "ctrl+Z".
std::string key_name(const SDL_Keysym& key) {
  std::string name;
  if (key.mod & KMOD_SHIFT) name += "shift+";
  if (key.mod & KMOD_CTRL) name += "ctrl+";
  if (key.mod & KMOD_ALT) name += "alt+";
  return name + SDL_GetKeyName(key.sym);
}

// The size a window left at `place` opens at again, within what the display has room for.
SDL_Point opening_size(const std::optional<WindowPlace>& place) {
  if (!place) return {engine::kScreenWidth, engine::kScreenHeight};
  SDL_Rect room{0, 0, place->width, place->height};
  SDL_GetDisplayUsableBounds(0, &room);
  return {std::clamp(place->width, kSmallest.x, std::max(kSmallest.x, room.w)),
          std::clamp(place->height, kSmallest.y, std::max(kSmallest.y, room.h))};
}

}  // namespace

ArtStore::BakedFrames Window::index(const engine::PictureTable& pictures, const BakedArt& baked) {
  ArtStore::BakedFrames frames;
  for (int i = 0; i < baked.count; ++i) {
    const BakedFrame& f = baked.frames[i];
    if (const engine::PictureRef ref = pictures.by_name(f.picture); ref != engine::kNoPicture)
      frames.emplace(PictureKey{ref, f.frame}, &f);
  }
  return frames;
}

// For one device pixel per logical pixel, the scale the window opens at unless the display
// scales it: what is baked for it is not rasterised.
ArtStore::FirstArt Window::submit_all(RasterWorker& worker, const engine::PictureTable& pictures,
                                      const engine::Canvas& canvas,
                                      const std::vector<PictureKey>& ahead,
                                      const ArtStore::BakedFrames& baked) {
  ArtStore::FirstArt pending;
  const auto submit = [&](engine::PictureRef picture, int frame) {
    const PictureKey key{picture, frame};
    if (!pending.count(key) && !baked.count(key))
      pending.emplace(key, worker.submit(raster_job(pictures[picture], frame, 1)));
  };
  for (const engine::DrawCommand& c : canvas.commands())
    if (c.kind != engine::DrawCommand::Kind::text) submit(c.picture, c.frame);
  for (const PictureKey& key : ahead) submit(key.first, key.second);
  return pending;
}

std::vector<Window::PictureKey> Window::every_frame(const engine::PictureTable& pictures,
                                                    const std::vector<engine::PictureRef>& ahead) {
  std::vector<PictureKey> keys;
  for (const engine::PictureRef picture : ahead)
    for (int frame = 0; frame < pictures[picture].frames; ++frame)
      keys.emplace_back(picture, frame);
  return keys;
}

std::unique_ptr<Window> Window::open(const engine::PictureTable& pictures, engine::FontTable fonts,
                                     const engine::Canvas& first_frame,
                                     const std::vector<engine::PictureRef>& ahead,
                                     const BakedArt& baked, const std::optional<WindowPlace>& place,
                                     std::string& error) {
  // Art buffers are large and short-lived: each gets pages of its own, given back when it is
  // freed, rather than a share of the heap that would stay with the process.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  // One heap for all threads: the worker's own arena would keep what it freed resident.
  mallopt(M_ARENA_MAX, 1);
  // librsvg draws filters on a pool of a thread per processor; the art is made one picture at
  // a time, so two are plenty.
  setenv("RAYON_NUM_THREADS", "2", 0);
  auto worker = std::make_unique<RasterWorker>();
  ArtStore::BakedFrames baked_frames = index(pictures, baked);
  std::vector<PictureKey> ahead_keys = every_frame(pictures, ahead);
  ArtStore::FirstArt first_art =
      submit_all(*worker, pictures, first_frame, ahead_keys, baked_frames);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Closing the window is the player's, to be asked about in a match; a signal still quits.
  SDL_SetHint("SDL_QUIT_ON_LAST_WINDOW_CLOSE", "0");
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
  const SDL_Point size = opening_size(place);
  SDL_Window* window =
      SDL_CreateWindow("Numbrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
  SDL_Renderer* renderer = create_renderer(window);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<Window> opened(new Window(window, renderer, pictures, fonts,
                                            std::move(baked_frames), std::move(worker),
                                            std::move(first_art), std::move(ahead_keys)));
  // Asked again, as F11 asks: a window manager may refuse it this time.
  if (place && place->full_screen) opened->toggle_fullscreen();
  return opened;
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, const engine::PictureTable& pictures,
               engine::FontTable fonts, ArtStore::BakedFrames baked,
               std::unique_ptr<RasterWorker> worker, ArtStore::FirstArt first_art,
               std::vector<PictureKey> ahead)
    : window_(window),
      renderer_(renderer),
      pictures_(pictures),
      worker_(std::move(worker)),
      art_(std::make_unique<ArtStore>(renderer, pictures, fonts, std::move(baked), *worker_,
                                      std::move(first_art), std::move(ahead),
                                      opaque_format(window, renderer))),
      turned_(std::make_unique<TurnedSprites>(renderer)) {
  SDL_RendererInfo info{};
  keeps_pixels_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  note_windowed_size();
  update_view();
}

// Quitting does not wait for art under way: its job is left to finish on its own, into a
// texture of this renderer, so the renderer and the window are left to the end of the process.
Window::~Window() {
  const bool drawing = worker_->stop();
  if (drawing)
    RasterWorker::leave(std::move(worker_));
  else
    worker_.reset();
  art_.reset();
  turned_.reset();
  if (preview_) SDL_DestroyTexture(preview_);
  if (drawing) return;
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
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
  if (scale_ != art_->view_scale() &&
      (on_window_.commands.empty() || ++frames_since_resize_ >= kFramesBeforeRerasterising))
    art_->aim(scale_);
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
  frames_to_size_check_ = kFramesToGrantASize;
}

// SDL takes full screen as granted when asked. Where nobody granted it (no window manager, or
// one that refused), SDL is told the size the window really has and that it is not full screen,
// so the view and the pointer follow the window.
void Window::follow_granted_size() {
  const std::optional<WindowSize> granted = granted_size(window_);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (!granted || (granted->width == w && granted->height == h)) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, granted->width, granted->height);
  stale_ = true;
}

void Window::note_windowed_size() {
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN))
    SDL_GetWindowSize(window_, &windowed_w_, &windowed_h_);
}

WindowPlace Window::place() const {
  return {windowed_w_, windowed_h_, (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0};
}

WindowInput Window::poll() {
  if (frames_to_size_check_ > 0 && --frames_to_size_check_ == 0) follow_granted_size();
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
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) input.close = true;
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          frames_to_size_check_ = kFramesToGrantASize;
        continue;
      case SDL_DISPLAYEVENT:
        stale_ = true;
        frames_to_size_check_ = kFramesToGrantASize;
        continue;
      case SDL_KEYDOWN:
        if (e.key.repeat) continue;
        if (e.key.keysym.sym == SDLK_F11)
          toggle_fullscreen();
        else
          input.keys.push_back(key_name(e.key.keysym));
        continue;
      case SDL_MOUSEWHEEL: {
        const bool flipped = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
        if (e.wheel.y != 0)
          input.keys.push_back((e.wheel.y > 0) != flipped ? "WheelUp" : "WheelDown");
        continue;
      }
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
  note_windowed_size();
  return input;
}

bool Window::sharp() const { return art_->view_scale() == scale_; }

// --- drawing ------------------------------------------------------------------------------

void Window::pick_table_colour() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, kTable >> 16, (kTable >> 8) & 0xFF, kTable & 0xFF, 255);
}

// The letterbox bars too are the table, not black. Under the screen the table is painted only
// where nothing opaque is drawn first: at a large size each needless fill costs milliseconds.
void Window::paint_table(const SDL_Rect& screen, bool screen_covered) {
  pick_table_colour();
  if (!screen_covered) {
    SDL_RenderClear(renderer_);
    return;
  }
  constexpr int kBeyond = 1 << 16;  // past any target's edge; the renderer clips
  const int right = screen.x + screen.w, bottom = screen.y + screen.h;
  const SDL_Rect bars[] = {{0, 0, screen.x, kBeyond},
                           {right, 0, kBeyond, kBeyond},
                           {screen.x, 0, screen.w, screen.y},
                           {screen.x, bottom, screen.w, kBeyond}};
  SDL_RenderFillRects(renderer_, bars, 4);
}

// True if the frame starts with an opaque backdrop, which covers the screen whole.
bool Window::starts_opaque(const std::vector<engine::DrawCommand>& commands) const {
  if (commands.empty() || commands.front().kind != engine::DrawCommand::Kind::backdrop ||
      !spots_.front().texture)
    return false;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  return SDL_GetTextureBlendMode(spots_.front().texture, &mode) == 0 && mode == SDL_BLENDMODE_NONE;
}

SDL_Rect Window::screen_rect() const {
  return {static_cast<int>(offset_x_), static_cast<int>(offset_y_),
          static_cast<int>(std::lround(engine::kScreenWidth * scale_)),
          static_cast<int>(std::lround(engine::kScreenHeight * scale_))};
}

Window::View Window::window_view() const { return {scale_, offset_x_, offset_y_, screen_rect()}; }

// Where a command's art lands in the pixels drawn into.
Window::Spot Window::spot(const engine::DrawCommand& c, std::optional<PictureKey> art,
                          const View& view) {
  using Kind = engine::DrawCommand::Kind;
  Spot s{c.kind == Kind::text ? art_->text(c.font, c.text, c.color)
         : art                ? art_->picture(*art)
                              : nullptr,
         {},
         0,
         0};
  if (!s.texture) return s;
  SDL_QueryTexture(s.texture, nullptr, nullptr, &s.texture_w, &s.texture_h);
  const auto tw = static_cast<float>(s.texture_w), th = static_cast<float>(s.texture_h);
  if (c.kind == Kind::backdrop) {
    s.dst = {static_cast<float>(view.screen.x), static_cast<float>(view.screen.y),
             static_cast<float>(view.screen.w), static_cast<float>(view.screen.h)};
    return s;
  }
  if (c.kind == Kind::text) {
    const double x = view.offset_x + c.x * view.scale;
    const double left = c.align == engine::Align::left    ? x
                        : c.align == engine::Align::right ? x - tw
                                                          : x - tw / 2;
    s.dst = {static_cast<float>(std::round(left)),
             static_cast<float>(std::round(view.offset_y + c.y * view.scale)), tw, th};
    return s;
  }
  const float w = tw * c.scale, h = th * c.scale;
  s.dst = {static_cast<float>(view.offset_x + c.x * view.scale) - w / 2,
           static_cast<float>(view.offset_y + c.y * view.scale) - h / 2, w, h};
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

// A turned sprite is copied from a texture turned once, as a sprite drawn straight is.
void Window::turn(const engine::DrawCommand& c, Spot& s) {
  if (s.texture && c.kind == engine::DrawCommand::Kind::sprite && c.angle != 0)
    s.texture = turned_->turned(c.picture, c.frame, s.texture, s.dst, c.angle);
}

void Window::draw(const engine::DrawCommand& c, const Spot& s) {
  if (!s.texture) return;
  if (c.kind != engine::DrawCommand::Kind::sprite) {
    SDL_RenderCopyF(renderer_, s.texture, nullptr, &s.dst);
    return;
  }
  const auto alpha = static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.f, 1.f) * 255));
  SDL_SetTextureAlphaMod(s.texture, alpha);
  SDL_SetTextureColorMod(s.texture, static_cast<Uint8>(c.color >> 16),
                         static_cast<Uint8>(c.color >> 8), static_cast<Uint8>(c.color));
  // Opaque art is copied without blending, unless it fades.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(s.texture, &mode);
  const bool fading = mode == SDL_BLENDMODE_NONE && alpha < 255;
  if (fading) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(renderer_, s.texture, nullptr, &s.dst);
  if (fading) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
}

void Window::draw_whole(const std::vector<engine::DrawCommand>& commands, const View& view) {
  paint_table(view.screen, starts_opaque(commands));
  SDL_RenderSetClipRect(renderer_, &view.screen);
  for (size_t i = 0; i < commands.size(); ++i) draw(commands[i], spots_[i]);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Each part is drawn afresh from the table up, with every command that reaches into it.
// Returns the parts within the screen.
std::vector<SDL_Rect> Window::draw_parts(const std::vector<engine::DrawCommand>& commands,
                                         const View& view, const std::vector<SDL_Rect>& parts) {
  const bool covered = starts_opaque(commands);
  std::vector<SDL_Rect> drawn;
  for (const SDL_Rect& part : parts) {
    SDL_Rect clip;
    if (!SDL_IntersectRect(&part, &view.screen, &clip)) continue;
    drawn.push_back(clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    if (!covered) {
      pick_table_colour();
      SDL_RenderFillRect(renderer_, &clip);
    }
    for (size_t i = 0; i < commands.size(); ++i)
      if (SDL_HasIntersection(&placements_[i].bounds, &clip)) draw(commands[i], spots_[i]);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return drawn;
}

// Draws a frame into the present target; where it keeps its pixels from frame to frame, only
// the parts that changed since what it shows. Returns the parts drawn, none if it drew whole.
std::vector<SDL_Rect> Window::compose(const std::vector<engine::DrawCommand>& commands,
                                      const View& view, Shown& shown, bool keeps_pixels) {
  spots_.clear();
  placements_.clear();
  for (size_t i = 0; i < commands.size(); ++i) {
    spots_.push_back(spot(commands[i], art_->art_of(commands, i), view));
    placements_.push_back(place(commands[i], spots_.back()));
    turn(commands[i], spots_.back());
  }
  turned_->let_go_of_unused();
  const bool in_parts = keeps_pixels && shown.valid;
  const std::vector<SDL_Rect> parts =
      in_parts ? damage(shown.commands, shown.placements, commands, placements_)
               : std::vector<SDL_Rect>{};
  const auto whole =
      static_cast<std::uint64_t>(view.screen.w) * static_cast<std::uint64_t>(view.screen.h);
  const auto in_part = static_cast<std::uint64_t>(area(parts));
  std::vector<SDL_Rect> drawn;
  if (in_parts &&
      static_cast<double>(in_part) <= kMostRedrawnInParts * static_cast<double>(whole)) {
    drawn = draw_parts(commands, view, parts);
    pixels_drawn_ += in_part;
  } else {
    draw_whole(commands, view);
    pixels_drawn_ += whole;
  }
  shown.commands = commands;
  shown.placements.swap(placements_);
  shown.valid = true;
  return drawn;
}

// The screen at the art's own size, made once into a picture kept between frames, then
// stretched over the window in one copy.
void Window::show_preview(const std::vector<engine::DrawCommand>& commands) {
  const double scale = art_->view_scale();
  const int w = static_cast<int>(std::lround(engine::kScreenWidth * scale));
  const int h = static_cast<int>(std::lround(engine::kScreenHeight * scale));
  if (!preview_ || preview_w_ != w || preview_h_ != h) {
    if (preview_) SDL_DestroyTexture(preview_);
    preview_ = SDL_CreateTexture(renderer_, SDL_GetWindowPixelFormat(window_),
                                 SDL_TEXTUREACCESS_TARGET, w, h);
    if (preview_) SDL_SetTextureBlendMode(preview_, SDL_BLENDMODE_NONE);
    preview_w_ = w;
    preview_h_ = h;
    on_preview_.valid = false;
  }
  if (preview_ && SDL_SetRenderTarget(renderer_, preview_) == 0) {
    compose(commands, {scale, 0, 0, {0, 0, w, h}}, on_preview_, true);
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  const SDL_Rect screen = screen_rect();
  paint_table(screen, preview_ != nullptr);
  if (preview_) SDL_RenderCopy(renderer_, preview_, nullptr, &screen);
}

bool Window::present(const engine::Canvas& canvas, std::string_view screen) {
  update_view();
  const std::vector<engine::DrawCommand>& commands = canvas.commands();
  if (art_->advance(commands, screen)) stale_ = true;
  install_icon();
  if (!stale_ && commands == on_window_.commands) return false;
  // A new screen's art is made on the worker while the last frame stays up, for a moment at
  // most, rather than the window stopping until it is made.
  const bool shown_before = !on_window_.commands.empty();
  if (!art_->ready(commands) && shown_before && frames_waiting_for_art_++ < kFramesToWaitForArt)
    return false;
  frames_waiting_for_art_ = 0;
  if (stale_) on_window_.valid = false;
  std::vector<SDL_Rect> parts;
  if (art_->view_scale() == scale_) {
    if (preview_) {
      SDL_DestroyTexture(preview_);
      preview_ = nullptr;
    }
    parts = compose(commands, window_view(), on_window_, keeps_pixels_);
  } else {
    show_preview(commands);
    on_window_.commands = commands;
    on_window_.valid = false;
  }
  stale_ = false;
  show(parts);
  return true;
}

// Where the renderer draws straight into the window's own pixels, only the parts drawn are
// handed to the display: copying a large window whole costs the display server milliseconds.
void Window::show(const std::vector<SDL_Rect>& parts) {
  if (!parts.empty()) {
    SDL_RenderFlush(renderer_);
    // Fails when the window's pixels went with a change of size: then it is shown whole.
    if (SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size())) == 0)
      return;
  }
  SDL_RenderPresent(renderer_);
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
