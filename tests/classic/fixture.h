#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <utility>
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
// clear the chips and lay out a position of its own. The match against the computer is the
// same with its own screen and sides.
class ClassicMatch : public testing_support::GameWorld {
 protected:
  ClassicMatch() = default;
  ClassicMatch(std::string_view screen, const board::Side& first, const board::Side& second)
      : screen_(screen), sides_{&first, &second} {}

  // Enters the match's screen during the next frame, the match's first.
  void enter_match() { enter(screen_); }

  static double x_of(Square s) { return 161 + 50.0 * s.column; }
  static double y_of(Square s) { return 25 + 50.0 * (9 - s.row); }

  const board::Side& side(int code) const {
    return code == board::kFirstSide ? *sides_[0] : *sides_[1];
  }

  // Replaces the chips with those of `position`; the turn and the compulsory flag as given.
  void lay_out(const classic_reference::Position& position, int to_move, bool compulsory) {
    for (const board::Side* s : sides_) world->destroy_all(s->chip_type);
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column) {
        const classic_reference::Piece piece = position[row][column];
        if (piece.side == 0) continue;
        board::Chip& chip =
            board::place_chip(*world, side(piece.side), board::square(*world, column, row));
        if (piece.crowned) chip.crown();
      }
    g().turn = side(to_move).turn;
    g().capture_compulsory = compulsory ? 1 : 0;
    g().capture_shown = 0;
    g().touch_move = 0;
  }

  board::Chip* chip_on(Square s) {
    for (const board::Side* side : sides_)
      for (engine::Entity* e : world->list(side->chip_type)) {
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

  void settle() { GameWorld::settle({sides_[0]->chip_type, sides_[1]->chip_type}); }

  // Where the ring that marks the side to move's colour indicator was drawn last frame.
  std::pair<float, float> ring_at() const {
    const engine::PictureRef ring = world->picture("turn_ring");
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::sprite && c.picture == ring) return {c.x, c.y};
    return {-1, -1};
  }

  // The lights of side `code`, plain and capture, as moves in the order they were made, with
  // the square of the chip each would take; every light has a marker on its chip's square.
  std::vector<Move> lights_of(int code) {
    std::vector<Move> found;
    std::vector<engine::Entity*> lights = world->list(side(code).light_type);
    if (!(side(code).capture_light_type == side(code).light_type))
      for (engine::Entity* e : world->list(side(code).capture_light_type)) lights.push_back(e);
    std::sort(lights.begin(), lights.end(),
              [](const engine::Entity* a, const engine::Entity* b) { return a->id() < b->id(); });
    for (engine::Entity* e : lights) {
      const auto& light = static_cast<const board::Light&>(*e);
      Move m{{light.x_id, light.y_id}, light.is_capture == 1, {}};
      if (m.capture) {
        const auto* taken = world->get_as<board::Chip>(light.captured_id);
        EXPECT_NE(taken, nullptr) << "a capture light naming no chip";
        if (taken) m.taken = {taken->x_id, taken->y_id};
      }
      EXPECT_EQ(light.x, x_of(m.to));
      EXPECT_EQ(light.y, y_of(m.to));
      found.push_back(m);
    }
    return found;
  }

  // The board, the chips and the capture counts are the rules' position.
  void expect_same_position(const classic_reference::Match& rules) {
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column) {
        const classic_reference::Piece piece = rules.position()[row][column];
        const Square at{column, row};
        SCOPED_TRACE(testing::Message() << at);
        ASSERT_EQ(g().grid[row][column], piece.side);
        const board::Chip* chip = chip_on(at);
        ASSERT_EQ(chip != nullptr, piece.side != 0);
        if (chip) {
          EXPECT_EQ(chip->crowned(), piece.crowned);
        }
      }
    EXPECT_EQ(g().p2_chips_lost, rules.captured_by(1));
    EXPECT_EQ(g().p1_chips_lost, rules.captured_by(2));
  }

 private:
  std::string_view screen_ = "rm_dama_game1";
  std::array<const board::Side*, 2> sides_{&classic::kBlack, &classic::kWhite};
};

}  // namespace classic_test
