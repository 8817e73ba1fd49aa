#include "platform/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/types.h"

namespace platform {
namespace {

constexpr size_t kMaxTextTextures = 256;
constexpr int kFramesBeforeRerasterising = 12;
constexpr engine::Rgb kTable = 0x17212B;

// Straight-alpha copy of premultiplied pixels, as SDL's blending expects.
std::vector<std::uint32_t> unpremultiplied(const Image& image) {
  std::vector<std::uint32_t> out(image.pixels.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const std::uint32_t p = image.pixels[i];
    const std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) {
      out[i] = a == 0 ? 0 : p;
      continue;
    }
    const auto div = [a](std::uint32_t v) {
      return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a);
    };
    out[i] =
        (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
  }
  return out;
}

// Without a graphics device, OpenGL would be emulated on the processor, at a far greater cost
// in time and memory than SDL's own software renderer drawing straight to the window.
bool has_graphics_device() { return access("/dev/dri", F_OK) == 0; }

SDL_Renderer* create_renderer(SDL_Window* window) {
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && !has_graphics_device())
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<Window> Window::open(const engine::PictureTable& pictures,
                                     const engine::Canvas& first_frame, std::string& error) {
  auto raster = std::make_unique<Rasterizer>(pictures);
  for (const engine::DrawCommand& c : first_frame.commands())
    if (c.kind != engine::DrawCommand::Kind::text) raster->prefetch(c.picture, c.frame);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!has_graphics_device()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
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
  return std::unique_ptr<Window>(new Window(window, renderer, std::move(raster)));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, std::unique_ptr<Rasterizer> raster)
    : window_(window), renderer_(renderer), raster_(std::move(raster)) {
  update_view();
}

Window::~Window() {
  clear_textures();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::clear_textures() {
  for (auto& [key, t] : pictures_) SDL_DestroyTexture(t);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t);
  pictures_.clear();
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
  const bool first_view = pictures_.empty() && texts_.empty();
  if (scale_ != raster_->pixel_scale() &&
      (first_view || ++frames_since_resize_ >= kFramesBeforeRerasterising)) {
    clear_textures();
    raster_->set_pixel_scale(scale_);
    stale_ = true;
  }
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

SDL_Texture* Window::texture_for(const Image& image) {
  if (image.empty()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     image.width, image.height);
  if (!t) return nullptr;
  const std::vector<std::uint32_t> pixels = unpremultiplied(image);
  SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* Window::picture(engine::PictureRef picture, int frame) {
  const auto key = std::make_pair(picture, frame);
  const auto it = pictures_.find(key);
  if (it != pictures_.end()) return it->second;
  SDL_Texture* t = texture_for(raster_->picture(picture, frame));
  pictures_.emplace(key, t);
  return t;
}

SDL_Texture* Window::text(engine::Font font, const std::string& text, engine::Rgb color) {
  const auto key = std::make_tuple(font, text, color);
  const auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  if (texts_.size() >= kMaxTextTextures) {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t);
    texts_.clear();
  }
  SDL_Texture* t = texture_for(raster_->text(font, text, color));
  texts_.emplace(key, t);
  return t;
}

void Window::present(const engine::Canvas& canvas) {
  update_view();
  if (!stale_ && canvas.commands() == shown_) return;
  stale_ = false;
  shown_ = canvas.commands();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect screen{static_cast<int>(offset_x_), static_cast<int>(offset_y_),
                        static_cast<int>(std::lround(engine::kScreenWidth * scale_)),
                        static_cast<int>(std::lround(engine::kScreenHeight * scale_))};
  SDL_SetRenderDrawColor(renderer_, kTable >> 16, (kTable >> 8) & 0xFF, kTable & 0xFF, 255);
  SDL_RenderFillRect(renderer_, &screen);
  SDL_RenderSetClipRect(renderer_, &screen);
  for (const engine::DrawCommand& c : canvas.commands()) {
    using Kind = engine::DrawCommand::Kind;
    SDL_Texture* t =
        c.kind == Kind::text ? text(c.font, c.text, c.color) : picture(c.picture, c.frame);
    if (!t) continue;
    int texture_w = 0, texture_h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &texture_w, &texture_h);
    // Textures are made for the raster's scale, which lags the window's while it is resized.
    const double stretch = scale_ / raster_->pixel_scale();
    const double tw = texture_w * stretch, th = texture_h * stretch;
    if (c.kind == Kind::backdrop) {
      SDL_RenderCopy(renderer_, t, nullptr, &screen);
      continue;
    }
    SDL_FRect dst;
    if (c.kind == Kind::text) {
      const double x = offset_x_ + c.x * scale_;
      const double left = c.align == engine::Align::left    ? x
                          : c.align == engine::Align::right ? x - tw
                                                            : x - tw / 2;
      dst = {static_cast<float>(std::round(left)),
             static_cast<float>(std::round(offset_y_ + c.y * scale_)), static_cast<float>(tw),
             static_cast<float>(th)};
      SDL_RenderCopyF(renderer_, t, nullptr, &dst);
      continue;
    }
    const float w = static_cast<float>(tw) * c.scale, h = static_cast<float>(th) * c.scale;
    dst = {static_cast<float>(offset_x_ + c.x * scale_) - w / 2,
           static_cast<float>(offset_y_ + c.y * scale_) - h / 2, w, h};
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.f, 1.f) * 255)));
    SDL_SetTextureColorMod(t, static_cast<Uint8>(c.color >> 16), static_cast<Uint8>(c.color >> 8),
                           static_cast<Uint8>(c.color));
    SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -c.angle, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderPresent(renderer_);
}

void Window::set_icon(const engine::PictureTable& pictures, engine::PictureRef picture, int frame) {
  constexpr int kIconSize = 64;
  Rasterizer raster(pictures);
  raster.set_pixel_scale(static_cast<double>(kIconSize) / pictures[picture].width);
  const Image& image = raster.picture(picture, frame);
  std::vector<std::uint32_t> pixels = unpremultiplied(image);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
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
