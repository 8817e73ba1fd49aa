#include "common/focus.h"

#include <algorithm>

#include "common/button.h"

namespace common {
namespace {

// Over everything, dialogs included.
constexpr int kFocusDepth = -200;

// Buttons whose centres lie this close in height share a row.
constexpr double kRowTolerance = 16;

class FocusRing : public engine::Entity {
 public:
  // The focused button while it can still be pressed, shown or not.
  const engine::Entity* focused() const {
    const engine::Entity* button = world().get(focused_);
    return button && button->active() ? button : nullptr;
  }
  bool shown() const { return focused() && !hidden_; }
  void hide() { hidden_ = true; }

  void focus(const engine::Entity& button) {
    focused_ = button.id();
    x = button.x;
    y = button.y;
    hidden_ = false;
  }

  void on_draw(engine::Canvas& canvas) override {
    if (!shown()) return;
    const engine::Entity& button = *focused();
    if (button.picture == engine::kNoPicture) return;
    const engine::Picture& art = world().pictures()[button.picture];
    const double half_w = art.width * button.scale / 2 + kMargin - kInset;
    const double half_h = art.height * button.scale / 2 + kMargin - kInset;
    const engine::PictureRef corner = world().picture(kFocusCorner.name());
    // The corner's point is drawn at its top left; each quarter turn takes it clockwise.
    const struct {
      double dx, dy;
      float angle;
    } corners[] = {{-1, -1, 0}, {1, -1, 90}, {1, 1, 180}, {-1, 1, 270}};
    for (const auto& c : corners)
      canvas.sprite(corner, 0, static_cast<float>(button.x + c.dx * half_w),
                    static_cast<float>(button.y + c.dy * half_h), 1, 1, c.angle);
  }

  void fields(engine::Fields& out) const override {
    out.entity("focused", focused_);
    out.number("shown", shown() ? 1 : 0);
  }

 private:
  static constexpr double kMargin = 6;  // between the button's edge and the ring
  static constexpr double kInset = 5;   // from the corner picture's centre to its point

  engine::EntityId focused_ = engine::kNoEntity;
  bool hidden_ = false;
};

FocusRing& ring(engine::World& world) {
  if (auto* shown = world.first_as<FocusRing>(kFocusRing)) return *shown;
  return world.create_as<FocusRing>(kFocusRing, 0, 0);
}

// -1 back, +1 on, 0 for a key that does not move the focus.
int step_of(const KeyPress& press, bool arrows_move) {
  if (press.key == Key::tab) return press.shift ? -1 : 1;
  if (!arrows_move) return 0;
  if (press.key == Key::left || press.key == Key::up) return -1;
  if (press.key == Key::right || press.key == Key::down) return 1;
  return 0;
}

// A hidden focus comes back where it was; one new to the screen or dialog starts at an end.
void move_focus(engine::World& world, int step) {
  const std::vector<const engine::Entity*> order = focus_order(world);
  if (order.empty()) return;
  FocusRing& focus = ring(world);
  const auto size = static_cast<long>(order.size());
  long next = step > 0 ? 0 : size - 1;
  const auto at = std::find(order.begin(), order.end(), focus.focused());
  if (at != order.end()) next = ((at - order.begin()) + (focus.shown() ? step : 0) + size) % size;
  focus.focus(*order[static_cast<std::size_t>(next)]);
}

void press_focused(engine::World& world, const engine::Entity& button) {
  if (world.frame() - button.created_in_frame() < kFocusGuardFrames) return;
  world.queue_press(button.x, button.y);
  world.queue_release(button.x, button.y);
}

}  // namespace

void register_focus(engine::World& world) {
  world.add_type<FocusRing>(kFocusRing, "", kFocusDepth);
}

std::vector<const engine::Entity*> focus_order(const engine::World& world) {
  std::vector<const engine::Entity*> buttons;
  for (const engine::Entity* e : world.all_entities())
    if (e->active() && dynamic_cast<const Button*>(e)) buttons.push_back(e);
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](const engine::Entity* a, const engine::Entity* b) { return a->y < b->y; });
  // Rows from the top, each from the left.
  for (auto row = buttons.begin(); row != buttons.end();) {
    const double top = (*row)->y;
    const auto end = std::find_if(
        row, buttons.end(), [&](const engine::Entity* e) { return e->y > top + kRowTolerance; });
    std::stable_sort(row, end,
                     [](const engine::Entity* a, const engine::Entity* b) { return a->x < b->x; });
    row = end;
  }
  return buttons;
}

void hide_focus(engine::World& world) {
  if (auto* focus = world.first_as<FocusRing>(kFocusRing)) focus->hide();
}

bool focus_key(engine::World& world, const KeyPress& press, bool arrows_move) {
  if (const int step = step_of(press, arrows_move)) {
    move_focus(world, step);
    return !focus_order(world).empty();
  }
  if (press.key != Key::enter && press.key != Key::space) return false;
  const auto* focus = world.first_as<FocusRing>(kFocusRing);
  if (!focus || !focus->shown()) return false;
  press_focused(world, *focus->focused());
  return true;
}

}  // namespace common
