#include "frontend/keys.h"

namespace frontend {
namespace {

struct Binding {
  Key key;
  const char* button;
};

// For each key, the buttons it may stand for, dialogs before what lies under them: the first
// that is shown and active is clicked. Escape backs out (closes a dialog, pauses a match,
// asks to quit on the main menu); Enter goes ahead; the arrows step the turn time.
constexpr Binding kBindings[] = {
    {Key::escape, "no_multi"},
    {Key::escape, "resume_multi"},
    {Key::escape, "backmenu_multi"},
    {Key::escape, "pause_multi"},
    {Key::escape, "no"},
    {Key::escape, "end_game"},
    {Key::escape, "back"},
    {Key::escape, "back_customize"},
    {Key::enter, "home_play"},
    {Key::enter, "resume_multi"},
    {Key::enter, "playagain_multi"},
    {Key::enter, "start"},
    {Key::left, "decre"},
    {Key::right, "incre"},
};

const engine::Entity* button_for(const engine::World& world, Key key) {
  for (const Binding& b : kBindings)
    if (b.key == key)
      if (const engine::Entity* button = world.first(b.button)) return button;
  return nullptr;
}

}  // namespace

bool on_key(engine::World& world, Key key) {
  const engine::Entity* button = button_for(world, key);
  if (!button) return false;
  world.queue_press(button->x, button->y);
  world.queue_release(button->x, button->y);
  return true;
}

}  // namespace frontend
