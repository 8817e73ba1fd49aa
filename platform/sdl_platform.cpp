/*
 * Joins the engine to an SDL window and an audio sink. open_display has to succeed before poll or
 * present, since both use the window without checking it. It also keeps a pointer to the world,
 * which present reads for the current screen's name.
 */
#include <SDL.h>

#include <utility>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/raster.h"
#include "platform/window.h"

namespace platform {

SdlPlatform::SdlPlatform(engine::FontTable fonts, std::string icon_picture, int icon_frame,
                         std::vector<std::string> art_ahead, BakedArt baked)
    : fonts_(fonts),
      icon_picture_(std::move(icon_picture)),
      icon_frame_(icon_frame),
      art_ahead_(std::move(art_ahead)),
      baked_(baked) {}

SdlPlatform::~SdlPlatform() = default;

// The sink is handed out before any device is open; the first poll opens one. It belongs to this
// object, so callers must not delete it.
engine::AudioSink* SdlPlatform::open_sound() { return &audio_; }

std::string SdlPlatform::sound_device() const {
  if (!audio_.playing()) return audio_.opened() ? "none" : "not open yet";
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::string("SDL's ") + (driver ? driver : "unnamed") + " driver";
}

bool SdlPlatform::open_display(const engine::World& world, std::string& error) {
  // Kept by address, so the world must outlive later calls to present.
  world_ = &world;
  std::vector<engine::PictureRef> ahead;
  for (const std::string& name : art_ahead_)
    if (const engine::PictureRef ref = world.picture(name); ref != engine::kNoPicture)
      ahead.push_back(ref);
  window_ =
      Window::open(world.pictures(), fonts_, world.canvas(), ahead, baked_, asked_place_, error);
  if (!window_) return false;
  window_->present(world.canvas(), world.screen());
  window_->set_icon(world.picture(icon_picture_), icon_frame_);
  return true;
}

WindowInput SdlPlatform::poll() {
  // Opening the device takes a while: the first frame does not wait for it.
  if (!audio_.opened()) audio_.open(MixerAudio::open());
  return window_->poll();
}

std::optional<WindowPlace> SdlPlatform::window_place() const {
  // Empty before open_display and after it has failed.
  if (!window_) return std::nullopt;
  return window_->place();
}

void SdlPlatform::present(const engine::Canvas& canvas) {
  window_->present(canvas, world_->screen());
  // Sleeps off what is left of the frame's period, even when nothing was redrawn.
  window_->pace();
}

}  // namespace platform
