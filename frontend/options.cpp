/*
 * Runs the customize screen, where the turn time and the two layout modes are chosen. Each button
 * writes straight to the globals and Values reads them back when it draws, so there is no separate
 * step that applies the choices: `start` just changes screens, and going back keeps them.
 */
#include <string>
#include <string_view>

#include "common/globals.h"
#include "common/table_button.h"
#include "engine/cached_text.h"
#include "engine/number.h"
#include "engine/text.h"
#include "frontend/names.h"
#include "frontend/parts.h"

namespace frontend {
namespace {

// The turn time walks a ring of twelve values: 5, 10, ... 60, then 5 again.
constexpr int kTurnTimeStep = 5;
constexpr int kLongestTurnTime = 60;

// 55 goes to 60 and 60 wraps to 5. The wrap tests for equality, so the time has to be on the ring,
// a multiple of 5 from 5 to 60.
void longer_turn(engine::World& world) {
  int& timer = common::globals(world).turn_time;
  timer = timer == kLongestTurnTime ? kTurnTimeStep : timer + kTurnTimeStep;
}

// The same ring backwards: 10 goes to 5, and 5 wraps to 60.
void shorter_turn(engine::World& world) {
  int& timer = common::globals(world).turn_time;
  timer = timer == kTurnTimeStep ? kLongestTurnTime : timer - kTurnTimeStep;
}

// 1 fixed, 2 random.
void toggle(int& mode) { mode = mode == 1 ? 2 : 1; }
void toggle_chip_mode(engine::World& world) { toggle(common::globals(world).chip_mode); }
void toggle_operator_mode(engine::World& world) { toggle(common::globals(world).operator_mode); }

const ButtonDef kOptionButtons[] = {
    {kIncre, longer_turn},         {kDecre, shorter_turn},
    {kChipNext, toggle_chip_mode}, {kOpeNext, toggle_operator_mode},
    {kStart, nullptr, "rm_game"},  {kBackCustomize, nullptr, "rm_multi_choice"},
};

constexpr engine::Rgb kValueColour = 0xC0C0C0;

// Any mode other than 1 reads as random, in line with toggle, which turns any such value into 1.
std::string_view layout_name(int mode) {
  return mode == 1 ? engine::tr("FIXED") : engine::tr("RANDOM");
}

// Draws the three option values afresh every frame, so a change shows on the next frame.
class Values : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override {
    const common::Globals& g = common::globals(world());
    text(canvas, timer_.of(g.turn_time, [](int timer) { return engine::format_number(timer); }),
         410, 285);
    text(canvas, layout_name(g.operator_mode), 574, 370);
    text(canvas, layout_name(g.chip_mode), 260, 370);
  }

 private:
  static void text(engine::Canvas& canvas, std::string_view value, float x, float y) {
    canvas.text(engine::Font::font1, value, x, y, kValueColour);
  }

  engine::CachedText<int> timer_;
};

}  // namespace

void register_options(engine::World& world) {
  add_buttons(world, kOptionButtons, kMenuDepth);
  world.add_type<Values>(kValues, "", kMenuDepth);
}

}  // namespace frontend
