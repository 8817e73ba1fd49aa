/*
 * Supplies the board cursor of a lesson with its starting square and the words for the square it
 * is on. Both are worked out from the world at each call, so they follow the current lesson and
 * variant with no state kept here.
 */
#include "tutorial/cursor_rules.h"

#include <vector>

#include "engine/text.h"
#include "tutorial/runner.h"
#include "tutorial/steps.h"
#include "tutorial/variant.h"

namespace tutorial {
namespace {

using board::Place;

// In the free column left of the board, between the back arrow and the tutorial switch.
constexpr board::WordsPlace kLeftOfTheBoard{85, 84, 19, 8};

std::vector<board::StepWords> learner_steps(const engine::World& world) {
  std::vector<board::StepWords> words;
  for (const LessonStep& step : lesson_steps(world).steps) words.push_back({step.to, step.taken});
  return words;
}

// The first active lesson piece on the square decides the words; without one, the square is
// described by itself.
board::CursorWords words(engine::World& world, Place square) {
  for (const engine::Entity* e : world.all_entities()) {
    const auto* piece = dynamic_cast<const LessonPiece*>(e);
    if (!piece || !piece->active()) continue;
    const std::optional<Place> at = board::place_of(world, *piece);
    if (!at || at->column != square.column || at->row != square.row) continue;
    const bool learners = piece->index() == 0;
    // The frame is passed on only in the numbered tutorial; the classic one gives 0.
    const board::ChipWords about{learners ? engine::tr("Your") : engine::tr("The other side's"),
                                 numbered_tutorial(world) ? piece->frame : 0,
                                 piece->picture == board::resolve(world, kCrowned), square};
    return {
        board::chip_words(about, learners ? learner_steps(world) : std::vector<board::StepWords>{}),
        kLeftOfTheBoard};
  }
  return {board::square_words(square), kLeftOfTheBoard};
}

// A lesson that names no learner's place starts the cursor at column and row value 4.
Place start(engine::World& world) { return lesson_steps(world).learner.value_or(Place{4, 4}); }

}  // namespace

const board::CursorRules kLessonCursor{start, words};

}  // namespace tutorial
