#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/world.h"
#include "board/board.h"
#include "common/globals.h"
#include "engine/world.h"
#include "frontend/register.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "numbered/pieces.h"
#include "tests/support/match_world.h"

namespace engine {
inline void PrintTo(const Fraction& f, std::ostream* out) {
  *out << f.numerator() << "/" << f.denominator();
}
}  // namespace engine

namespace numbered_test {

// A square by (column, row), as the tests write it.
struct At {
  int column, row;
  friend bool operator==(At, At) = default;
  friend bool operator<(At a, At b) {
    return std::tie(a.column, a.row) < std::tie(b.column, b.row);
  }
};

inline std::ostream& operator<<(std::ostream& out, At at) {
  return out << "(" << at.column << "," << at.row << ")";
}

// The two-player numbered match on `rm_game`, entered as a player would from the start-up
// screen; a test may clear the chips and set up its own position.
class Match : public testing_support::GameWorld {
 protected:
  // Enters `rm_game` during the next frame; that frame is the match's first.
  void enter_match() { enter("rm_game"); }

  static double x_of(At at) { return 35 + 50.0 * at.column; }
  static double y_of(At at) { return 25 + 50.0 * (9 - at.row); }

  // Removes every chip, leaving the squares and signs.
  void clear_chips() {
    world->destroy_all(numbered::kBlueChip);
    world->destroy_all(numbered::kRedChip);
    run(1);
  }

  numbered::NumberedChip& place(const board::Side& side, At at, int number, bool crowned = false) {
    auto& chip = world->create_as<numbered::NumberedChip>(side.chip_type, x_of(at), y_of(at));
    chip.picture = board::resolve(*world, crowned ? side.crown_picture : side.man_picture);
    chip.frame = number;
    chip.x_id = at.column;
    chip.y_id = at.row;
    chip.is_dama = crowned ? 1 : 0;
    g().grid[at.row][at.column] = side.code;
    return chip;
  }

  numbered::NumberedChip* chip_at(engine::TypeName type, At at) {
    return static_cast<numbered::NumberedChip*>(world->find_at(type, x_of(at), y_of(at)));
  }

  // A press on a square; chips and lights act on press.
  void press(At at) {
    world->queue_press(x_of(at), y_of(at));
    run(1);
  }

  std::vector<numbered::NumberedLight*> lights(engine::TypeName type) {
    std::vector<numbered::NumberedLight*> found;
    world->each(type, [&](engine::Entity& e) {
      found.push_back(static_cast<numbered::NumberedLight*>(&e));
    });
    return found;
  }

  numbered::NumberedLight* light_at(engine::TypeName type, At at) {
    for (numbered::NumberedLight* l : lights(type))
      if (l->x_id == at.column && l->y_id == at.row) return l;
    return nullptr;
  }

  // Waits until no chip slides any more.
  void settle() { GameWorld::settle({numbered::kBlueChip, numbered::kRedChip}); }

  std::vector<engine::DrawCommand> texts(engine::Font font) const {
    std::vector<engine::DrawCommand> found;
    for (const engine::DrawCommand& c : world->canvas().commands())
      if (c.kind == engine::DrawCommand::Kind::text && c.font == font) found.push_back(c);
    return found;
  }
};

}  // namespace numbered_test
