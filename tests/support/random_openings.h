#pragma once
// The four kinds of match as rules-core openings, numbered ones with shuffled numbers and a
// random one of the five sign layouts, for the suites that walk random matches.
#include <algorithm>
#include <random>

#include "board/position.h"
#include "classic/setup.h"
#include "numbered/setup.h"

namespace random_openings {

struct Kind {
  const char* what;
  board::Game game;
  int computer;
};
inline constexpr Kind kKinds[] = {
    {"numbered, two players", board::Game::numbered, 0},
    {"numbered, against the computer", board::Game::numbered, 2},
    {"classic, two players", board::Game::classic, 0},
    {"classic, against the computer", board::Game::classic, 2},
};

inline board::Position opening_of(const Kind& kind, std::mt19937& random) {
  using Layout = numbered::Layout (*)();
  constexpr Layout kLayouts[] = {numbered::sign_layout0, numbered::sign_layout1,
                                 numbered::sign_layout2, numbered::sign_layout3,
                                 numbered::sign_layout4};
  board::Position p = classic::opening();
  if (kind.game == board::Game::numbered) {
    numbered::Numbers numbers = numbered::kFixedNumbers;
    std::shuffle(numbers.begin(), numbers.end(), random);
    p = numbered::opening(kLayouts[random() % 5](), numbers);
  }
  p.computer = static_cast<std::uint8_t>(kind.computer);
  return p;
}

}  // namespace random_openings
