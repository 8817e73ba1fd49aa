#include "match/single_player.h"

#include "common/globals.h"
#include "frontend/names.h"
#include "frontend/parts.h"

namespace frontend {
namespace {

constexpr double kDifficultyGrowth = 1.5;

// Each difficulty button opens a new match at its level, with a full turn clock.
template <int level>
void choose_difficulty(engine::World& world) {
  common::Globals& g = common::globals(world);
  g.difficulty = level;
  g.single_turn_clock = match::kFullTurn;
}

const ButtonDef kButtons[] = {
    {kSinglePlayer, nullptr, "rm_difficulty"},
    {kEasy, choose_difficulty<1>, "rm_game2", kDifficultyGrowth},
    {kMedium, choose_difficulty<2>, "rm_game2", kDifficultyGrowth},
    {kHard, choose_difficulty<3>, "rm_game2", kDifficultyGrowth},
    {kExpert, choose_difficulty<4>, "rm_game2", kDifficultyGrowth},
};

}  // namespace

void register_single_player(engine::World& world) { add_buttons(world, kButtons, kMenuDepth); }

}  // namespace frontend
