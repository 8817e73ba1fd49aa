/*
 * Fills in the two records that a bot entity is driven by, one per game. Small adapters give both
 * games' choice functions and chip classes the same signatures, so the entity can call through the
 * pointers without knowing which game it plays. The difficulty and dama level are read from the
 * globals at each call, so the records themselves stay constant.
 */
#include "classic/pieces.h"
#include "numbered/pieces.h"
#include "opponent/bot_control.h"
#include "opponent/classic_choice.h"
#include "opponent/numbered_choice.h"
#include "opponent/sides.h"

namespace opponent {
namespace {

std::optional<Choice> numbered_turn(std::span<const ChipMoves> chips, const common::Globals& g,
                                    engine::Random& random) {
  return choose_turn_move(chips, g.difficulty, random);
}

std::optional<Choice> classic_turn(std::span<const ChipMoves> chips, const common::Globals& /*g*/,
                                   engine::Random& random) {
  return classic_choice(chips, random);
}

// The unchecked cast requires a chip of the numbered game; the same holds for the other adapters,
// so a record must be used with its own game's chips.
void select_numbered(engine::Entity& chip) { static_cast<numbered::NumberedChip&>(chip).select(); }
void record_numbered(engine::Entity& chip) {
  static_cast<numbered::NumberedChip&>(chip).record_as_mover();
}
void select_classic(engine::Entity& chip) { static_cast<classic::ClassicChip&>(chip).show_moves(); }

bool numbered_expert(const common::Globals& g) { return g.difficulty == kExpertLevel; }
bool classic_expert(const common::Globals& g) { return g.dama_level == kDamaExpertLevel; }

}  // namespace

// The thinking cue stands where the end-turn button would stand on the computer's side; the
// computer never has one.
const OpponentKind kNumberedOpponent{
    .type = kBotControl,
    .game = board::Game::numbered,
    .side = &kComputer,
    .player = &kPlayer,
    .signs = kOperatorBot,
    .first_choice_delay = 90,
    .show_frames = 90,
    .turn_choice = numbered_turn,
    .continuation = choose_continuation,
    .select = select_numbered,
    .record_mover = record_numbered,
    .thinking_x = 736,
    .thinking_y = 385,
    .looks_ahead = numbered_expert,
};

// `record_mover` is null because this game records no mover, so a caller has to test it before
// calling. The initializers must keep the order in which `OpponentKind` declares its fields.
const OpponentKind kClassicOpponent{
    .type = kBotDamaControl,
    .game = board::Game::classic,
    .side = &kDamaComputer,
    .player = &kDamaPlayer,
    .signs = std::nullopt,
    .first_choice_delay = 30,
    .show_frames = 60,
    .turn_choice = classic_turn,
    .continuation = classic_continuation,
    .select = select_classic,
    .record_mover = nullptr,
    .thinking_x = 703,
    .thinking_y = 165,
    .looks_ahead = classic_expert,
};

}  // namespace opponent
