/*
 * Ends a press: restores the size, clicks if wanted, then acts.
 */
#include "game/button.h"

#include "engine/world.h"

namespace game {

void Button::on_release() {
  scale = 1;
  if (clicks_) world().play_sound("snd_button");
  act();
}

}  // namespace game
