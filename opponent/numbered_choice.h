#pragma once
#include <optional>
#include <span>

#include "engine/random.h"
#include "numbered/setup.h"
#include "opponent/greedy.h"

namespace opponent {

// Which of a chip's captures the numbered computer plays: the first landing on `first`, else
// the last landing on `last`, else the first of all.
struct SignPreference {
  int first;
  int last;
};

inline constexpr SignPreference kDivideThenMinus{numbered::kDivide, numbered::kMinus};
inline constexpr SignPreference kTimesThenPlus{numbered::kTimes, numbered::kPlus};

std::size_t preferred_capture(std::span<const Move> captures, SignPreference preference);

// What `global.difficulty` changes: the board and the sign the turn's first capture prefers.
struct Difficulty {
  int level;
  bool random_board;  // random layout and numbering; otherwise the fixed board
  SignPreference preference;
};

// Expert plays the fixed board; its moves come from its search, not from a sign.
inline constexpr int kExpertLevel = 4;
inline constexpr Difficulty kDifficulties[] = {
    {1, false, kDivideThenMinus},           // easy
    {2, false, kTimesThenPlus},             // medium
    {3, true, kTimesThenPlus},              // hard
    {kExpertLevel, false, kTimesThenPlus},  // expert
};

// The row of a level; any level without one plays as medium.
const Difficulty& difficulty(int level);

// A further capture prefers × then +, whatever the difficulty.
inline constexpr SignPreference kContinuationPreference = kTimesThenPlus;

// The turn's first move at a difficulty, over the computer's chips in list order.
std::optional<Choice> choose_turn_move(std::span<const ChipMoves> chips, int level,
                                       engine::Random& random);

// The further capture after a capture, among the capturing chip's destinations; nothing when it
// has none.
std::optional<std::size_t> choose_continuation(std::span<const Move> moves);

}  // namespace opponent
