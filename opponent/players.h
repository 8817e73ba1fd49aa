#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "board/position.h"
#include "engine/random.h"
#include "opponent/search.h"

namespace opponent {

// What a player takes part in a match with: how it picks a whole turn for the side to move.
struct Player {
  std::string_view name;
  // One of the game's own computers, which play by the computer's rules (`Position::computer`).
  bool parts_computer;
  // Looks ahead: plays by the computer's rules where no built-in computer takes the place.
  bool searches;
  SearchLimits limits;  // a looking-ahead player's
  std::vector<board::Move> (*turn)(const board::Position& position, engine::Random& random,
                                   const SearchLimits& limits, SearchResult* report);
};

// random, easy, medium, hard, classic, reference, expert.
extern const Player kPlayers[7];
const Player* player_named(std::string_view name);

// The position seen from the other side: the board turned half round, the sides' codes,
// scores, counts and the computer's side swapped, so that a player made for the second side
// plays the first.
board::Position mirrored(const board::Position& position);
board::Move mirrored(board::Move move);

// The built-in computers' choices over a position in which they play the second side.
std::vector<board::Move> greedy_turn(const board::Position& position, int level,
                                     engine::Random& random);
std::vector<board::Move> classic_computer_turn(const board::Position& position,
                                               engine::Random& random);

}  // namespace opponent
