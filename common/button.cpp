#include "common/button.h"

#include "engine/world.h"

namespace common {

void Button::on_release() {
  scale = 1;
  if (!enabled()) return;
  if (clicks_) world().play_sound("snd_button");
  act();
}

}  // namespace common
