#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "board/position.h"
#include "opponent/players.h"

namespace arena {

struct MatchRules {
  board::Game game = board::Game::numbered;
  bool random_board = false;  // the numbered game's random layout and numbering, by the seed
  int turn_limit = 300;       // a match still running after this many turns is stopped
  // The expert's node budget, where it is not its own.
  std::optional<std::uint64_t> expert_nodes;
};

enum class Ending { first_side, second_side, draw, stopped };

// One looking-ahead turn: how deep it went and what it cost.
struct SearchRecord {
  int side;
  int depth;
  std::uint64_t nodes;
  double seconds;  // of processor time
};

struct MatchRecord {
  Ending ending = Ending::stopped;
  int turns = 0;
  std::vector<SearchRecord> searches;  // the searched turns, forced ones left out
};

// The position both sides start from: the board by the seed where it is random.
board::Position opening(const MatchRules& rules, std::uint64_t seed);

// The side that plays by the computer's rules: a built-in computer's, else a looking-ahead
// player's (the second side when both sides are of one kind); 0 for none.
int computer_side(const opponent::Player& first, const opponent::Player& second);

// Plays one match from the seed. Every step a player returns is checked against the rules; a
// step they do not allow throws std::logic_error.
MatchRecord play(const opponent::Player& first, const opponent::Player& second,
                 const MatchRules& rules, std::uint64_t seed);

}  // namespace arena
