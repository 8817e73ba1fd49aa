#pragma once
#include "match/results.h"
#include "match/single_player.h"
#include "opponent/bot_control.h"
#include "opponent/sides.h"
#include "tests/numbered/fixture.h"

namespace opponent_test {

using numbered_test::At;

// The numbered match against the computer on `rm_game2`, entered as the difficulty buttons
// enter it; a test may clear the chips and set up its own position.
class SinglePlayer : public numbered_test::Match {
 protected:
  void enter_single_player(int level = 1) {
    g().difficulty = level;
    g().single_turn_clock = 60;
    enter("rm_game2");
  }

  void clear_chips() {
    world->destroy_all(opponent::kBlueChipBot);
    world->destroy_all(opponent::kRedChipBot);
    run(1);
  }

  numbered::NumberedChip& player(At at, int number, bool crowned = false) {
    return place(opponent::kPlayer, at, number, crowned);
  }
  numbered::NumberedChip& computer(At at, int number, bool crowned = false) {
    return place(opponent::kComputer, at, number, crowned);
  }

  // The player's move by presses, then the frames until the computer's chips are at rest with
  // nothing pending.
  void play(At from, At to) {
    press(from);
    press(to);
  }

  engine::Entity& controller() { return *world->first(match::kGameNullBot); }
  engine::Entity& bot() { return *world->first(opponent::kBotControl); }

  int result_frame() {
    engine::Entity* result = world->first(match::kResult);
    return result ? result->frame : -1;
  }

  const std::vector<std::string>& log() { return g().blue_history; }
};

}  // namespace opponent_test
