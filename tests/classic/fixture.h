#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/board.h"
#include "board/chip.h"
#include "board/light.h"
#include "classic/pieces.h"
#include "classic/sides.h"
#include "common/globals.h"
#include "engine/world.h"
#include "tests/classic/reference.h"
#include "tests/support/match_world.h"

namespace classic_test {

using classic_reference::Move;
using classic_reference::Square;

// The two-player classic match on `rm_dama_game1`, entered from the start-up screen; a test may
// clear the chips and lay out a position of its own.
class ClassicMatch : public testing_support::GameWorld {
 protected:
  // Enters `rm_dama_game1` during the next frame, the match's first.
  void enter_match() { enter("rm_dama_game1"); }

  static double x_of(Square s) { return 161 + 50.0 * s.column; }
  static double y_of(Square s) { return 25 + 50.0 * (9 - s.row); }

  static const board::Side& side(int code) {
    return code == board::kFirstSide ? classic::kBlack : classic::kWhite;
  }

  // Replaces the chips with those of `position`; the turn and the compulsory flag as given.
  void lay_out(const classic_reference::Position& position, int to_move, bool compulsory) {
    world->destroy_all(classic::kBlackChip);
    world->destroy_all(classic::kWhiteChip);
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column) {
        const classic_reference::Piece piece = position[row][column];
        if (piece.side == 0) continue;
        board::Chip& chip =
            board::place_chip(*world, side(piece.side), board::square(*world, column, row));
        if (piece.crowned) chip.crown();
      }
    g().turn = side(to_move).turn;
    g().dama_restrict_eat = compulsory ? 1 : 0;
    g().dama_eat = 0;
    g().touch_move = 0;
  }

  board::Chip* chip_on(Square s) {
    for (engine::TypeName type : {classic::kBlackChip, classic::kWhiteChip})
      for (engine::Entity* e : world->list(type)) {
        auto* chip = static_cast<board::Chip*>(e);
        if (chip->x_id == s.column && chip->y_id == s.row) return chip;
      }
    return nullptr;
  }

  // A press at a square's position; chips and lights act on press.
  void press(Square s) {
    world->queue_press(x_of(s), y_of(s));
    run(1);
  }

  void settle() { GameWorld::settle({classic::kBlackChip, classic::kWhiteChip}); }

  // The lights of side `code` as moves, with the square of the chip each would take; every
  // light has a marker on its chip's square.
  std::vector<Move> lights_of(int code) {
    std::vector<Move> found;
    for (engine::Entity* e : world->list(side(code).light_type)) {
      const auto& light = static_cast<const board::Light&>(*e);
      Move m{{light.x_id, light.y_id}, light.is_eat == 1, {}};
      if (m.capture) {
        const auto* taken = world->get_as<board::Chip>(light.eat_id);
        EXPECT_NE(taken, nullptr) << "a capture light naming no chip";
        if (taken) m.taken = {taken->x_id, taken->y_id};
      }
      EXPECT_EQ(light.x, x_of(m.to));
      EXPECT_EQ(light.y, y_of(m.to));
      found.push_back(m);
    }
    return found;
  }
};

}  // namespace classic_test
