#include <utility>

#include "platform/audio.h"
#include "platform/platform.h"

namespace platform {

SdlPlatform::SdlPlatform(std::string icon_picture, int icon_frame)
    : icon_picture_(std::move(icon_picture)), icon_frame_(icon_frame) {}

// The window goes before the sound, as it opened after it.
SdlPlatform::~SdlPlatform() { window_.reset(); }

engine::AudioSink* SdlPlatform::open_sound() {
  audio_ = MixerAudio::open();
  return audio_.get();
}

bool SdlPlatform::open_display(const engine::World& world, std::string& error) {
  window_ = Window::open(world.pictures(), world.canvas(), error);
  if (!window_) return false;
  world_ = &world;
  window_->present(world.canvas());
  return true;
}

WindowInput SdlPlatform::poll() {
  // Once the first frame is up, so drawing the icon does not delay it.
  if (!std::exchange(icon_set_, true))
    window_->set_icon(world_->pictures(), world_->picture(icon_picture_), icon_frame_);
  return window_->poll();
}

void SdlPlatform::present(const engine::Canvas& canvas) {
  window_->present(canvas);
  window_->pace();
}

}  // namespace platform
