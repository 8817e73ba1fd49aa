#pragma once
#include <span>

#include "common/button.h"
#include "common/layout.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace common {

using Action = void (*)(engine::World&);

// How long a question's answers and a result's buttons ignore presses after they appear: a
// fifth of a second, longer than the gap in a quick double click.
inline constexpr int kAnswerGuardFrames = 12;

// One button type, named after its picture: what its release does besides the click (an
// action, a screen to go to, or both, the action first), how far it grows while held, whether
// it clicks, and for how many frames after it appears it ignores presses.
struct ButtonDef {
  engine::TypeName type;
  Action action = nullptr;
  const char* screen = nullptr;
  double growth = kGrowth;
  bool clicks = true;
  bool (*enabled)(const engine::World&) = nullptr;  // null: always
  int guard_frames = 0;
};

// A button whose behaviour is one row of a button table.
class TableButton : public Button {
 public:
  explicit TableButton(ButtonDef def)
      : Button(def.growth, def.clicks, def.guard_frames), def_(def) {}

 protected:
  void act() override;
  bool enabled() const override { return !def_.enabled || def_.enabled(world()); }

 private:
  ButtonDef def_;
};

void add_buttons(engine::World& world, std::span<const ButtonDef> buttons, int depth);

// A picture with no behaviour of its own, named after its picture.
void add_picture(engine::World& world, engine::TypeName type, int depth);

// Creates each entity in order.
void place(engine::World& world, std::span<const engine::Placement> entities);
// Removes every entity of the types `place` created.
void unplace(engine::World& world, std::span<const engine::Placement> entities);

}  // namespace common
