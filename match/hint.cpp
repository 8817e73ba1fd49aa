#include "match/hint.h"

#include <cmath>
#include <numbers>

#include "board/board.h"
#include "common/globals.h"
#include "common/layout.h"
#include "common/table_button.h"
#include "engine/text.h"
#include "match/controller.h"
#include "match/undo.h"
#include "opponent/search.h"

namespace match {
namespace {

// A few hundredths of a second of Expert's search, so a hint is had within the frame.
constexpr opponent::SearchLimits kHintLimits{.nodes = 40'000, .depth = 64};
// A fixed seed: asking again gives the same hint, and the match's own random draws are left
// as they were.
constexpr std::uint64_t kHintSeed = 27;
constexpr int kHintDepth = 35;  // over the chips and their lights

enum HintFrame { kOnChip = 0, kOnSquare = 1 };

// It goes when its time is up or the position it was asked on has changed.
class HintMarker : public engine::Entity {
 public:
  void on_create() override { set_timer(0, 1); }
  void on_timer(int /*index*/) override {
    const Controller* controller = current_controller(world());
    if (++age_ >= kHintFrames || !controller || controller->position() != asked_on)
      return destroy();
    constexpr int kPulseFrames = 60;
    alpha = 0.8 + 0.2 * std::cos(2 * std::numbers::pi * age_ / kPulseFrames);
    set_timer(0, 1);
  }
  void fields(engine::Fields& out) const override {
    out.number("x_id", x_id);
    out.number("y_id", y_id);
  }

  int x_id = 0, y_id = 0;
  board::Position asked_on;

 private:
  int age_ = 0;
};

void mark(engine::World& world, board::SquareIndex at, HintFrame frame,
          const board::Position& asked_on) {
  const board::Square& square = board::square(world, board::column_of(at), board::row_of(at));
  auto& marker = world.create_as<HintMarker>(kHintMarker, square.x, square.y);
  marker.frame = frame;
  marker.x_id = square.x_id;
  marker.y_id = square.y_id;
  marker.asked_on = asked_on;
}

constexpr RefusalTexts kHintRefused{engine::N_("You can ask for a hint on your turn"),
                                    engine::N_("Hints only at the start of a turn")};

void show_hint(engine::World& world) {
  Controller* controller = current_controller(world);
  if (!controller || refused(world, *controller, kHintRefused)) return;
  const board::Position& position = controller->position();
  const std::optional<board::Move> step = hint_for(position);
  if (!step) return;
  world.destroy_all(kHintMarker);
  mark(world, step->from, kOnChip, position);
  mark(world, step->to, kOnSquare, position);
  controller->history().help.hint = true;
  world.play_sound("snd_button");
}

const common::ButtonDef kHintButton[] = {{.type = kHint,
                                          .action = show_hint,
                                          .clicks = false,
                                          .guard_frames = common::kAnswerGuardFrames}};

}  // namespace

std::optional<board::Move> hint_for(const board::Position& position) {
  const opponent::SearchResult found =
      opponent::search(position, opponent::kExpertStyle, kHintLimits, kHintSeed);
  if (found.turn.empty()) return std::nullopt;
  return found.turn.front();
}

void register_hint(engine::World& world) {
  common::add_buttons(world, kHintButton, common::kMenuDepth);
  world.add_type<HintMarker>(kHintMarker, "hint_marker", kHintDepth);
}

}  // namespace match
