#pragma once
#include <span>

#include "engine/types.h"
#include "engine/world.h"
#include "game/button.h"
#include "match/results.h"

namespace frontend {

inline constexpr double kMidX = engine::kScreenWidth / 2.0;
inline constexpr double kMidY = engine::kScreenHeight / 2.0;

inline constexpr double kGrowth = 1.25;
inline constexpr double kSmallGrowth = 1.05;  // the pause buttons and end_game

// Menu buttons sit on the backdrop; dialogs share the overlay's depth and, created after it,
// lie on top of it.
inline constexpr int kMenuDepth = 0;
inline constexpr int kDialogDepth = match::kOverlayDepth;

using Action = void (*)(engine::World&);

// One button type, named after its picture: what its release does besides the click (an
// action, a screen to go to, or both, the action first), how far it grows while held, and
// whether it clicks.
struct ButtonDef {
  const char* name;
  Action action = nullptr;
  const char* screen = nullptr;
  double growth = kGrowth;
  bool clicks = true;
};

class TableButton : public game::Button {
 public:
  explicit TableButton(ButtonDef def) : Button(def.growth, def.clicks), def_(def) {}

 protected:
  void act() override;

 private:
  ButtonDef def_;
};

void add_buttons(engine::World& world, std::span<const ButtonDef> buttons, int depth);

// A picture with no behaviour of its own.
void add_picture(engine::World& world, const char* name, int depth);

// Creates each entity in order.
void place(engine::World& world, std::span<const engine::Placement> entities);
// Removes every entity of the types `place` created.
void unplace(engine::World& world, std::span<const engine::Placement> entities);

}  // namespace frontend
