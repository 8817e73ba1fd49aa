/*
 * Grows a button on a press and runs its action on release, with its guard measured in frames
 * since creation.
 */
#include "common/button.h"

#include "engine/world.h"

namespace common {

void Button::on_press() {
  if (takes_presses()) scale = growth_;
}

void Button::on_release() {
  scale = 1;
  if (!latest_press_counts() || !enabled()) return;
  if (clicks_) world().play_sound("snd_button");
  act();
}

bool Button::takes_presses() const { return world().frame() - created_in_frame() >= guard_frames_; }

void Button::guard_from_now(int frames) {
  // The guard counts from creation, so the button's age is added: at age 40, 12 more frames make
  // it 52.
  guard_frames_ = static_cast<int>(world().frame() - created_in_frame()) + frames;
}

bool Button::latest_press_counts() const {
  return world().presses() > presses_before_creation() &&
         world().last_press_frame() - created_in_frame() >= guard_frames_;
}

}  // namespace common
