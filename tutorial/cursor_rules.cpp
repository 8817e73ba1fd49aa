#include "tutorial/cursor_rules.h"

#include <string>
#include <vector>

#include "tutorial/runner.h"
#include "tutorial/steps.h"
#include "tutorial/variant.h"

namespace tutorial {
namespace {

using board::Place;

// In the free column left of the board, between the back arrow and the tutorial switch.
constexpr board::WordsPlace kLeftOfTheBoard{85, 84, 19, 8};

// As the board's edges name it: a letter and a row.
std::string square_name(Place p) {
  return std::string(1, static_cast<char>('a' + p.column - 1)) + std::to_string(p.row);
}

std::string chip_name(const engine::World& world, const LessonPiece& piece) {
  std::string name = piece.index() == 0 ? "Your" : "The other side's";
  name += piece.picture == board::resolve(world, kCrowned) ? " crowned chip" : " chip";
  if (numbered_tutorial(world)) name += " " + std::to_string(piece.frame);
  return name;
}

std::vector<board::StepWords> learner_steps(const engine::World& world) {
  std::vector<board::StepWords> words;
  for (const LessonStep& step : lesson_steps(world).steps)
    words.push_back({square_name(step.to), step.taken ? square_name(*step.taken) : ""});
  return words;
}

board::CursorWords words(engine::World& world, Place square) {
  for (const engine::Entity* e : world.all_entities()) {
    const auto* piece = dynamic_cast<const LessonPiece*>(e);
    if (!piece || !piece->active()) continue;
    const std::optional<Place> at = board::place_of(world, *piece);
    if (!at || at->column != square.column || at->row != square.row) continue;
    const std::vector<board::StepWords> steps =
        piece->index() == 0 ? learner_steps(world) : std::vector<board::StepWords>{};
    return {board::chip_words(chip_name(world, *piece), square_name(square), steps),
            kLeftOfTheBoard};
  }
  return {square_name(square), kLeftOfTheBoard};
}

Place start(engine::World& world) { return lesson_steps(world).learner.value_or(Place{4, 4}); }

}  // namespace

const board::CursorRules kLessonCursor{start, words};

}  // namespace tutorial
