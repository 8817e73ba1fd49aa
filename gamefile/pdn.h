#pragma once
// Matches as PDN game files, the text draughts players exchange games in.
//
//   [Event "Numbrel"]
//   ...
//   [GameType "23"]
//   [Result "1-0"]
//
//   1. 22-18 11-15 2. 18x11 8x15 ... 1-0
//
// White is the first side: it starts on squares 21 to 32 and moves first. Classic dama is
// GameType 23; the numbered game, which no standard type describes, is the private GameType 99
// with its rules in words (`Rules`), the start as `FEN`, the chips' numbers (`Numbers`) and the
// squares' signs (`Signs`) square by square from 1 to 32, and the final scores (`WhiteScore`,
// `BlackScore`). `Computer` names the colour the computer played, whose moves obey its own
// rules. Reading takes the first game of a file and checks every move against the rules.
#include <optional>
#include <string>
#include <string_view>

#include "board/notation.h"
#include "board/position.h"

namespace gamefile {

inline constexpr std::string_view kClassicGameType = "23";
inline constexpr std::string_view kNumberedGameType = "99";

// What a reader accepts; hostile input stops at the first limit it passes.
inline constexpr size_t kMaxFileBytes = 1 << 20;
inline constexpr int kMaxTags = 64;
inline constexpr size_t kMaxTagNameLength = 32;
inline constexpr size_t kMaxTagValueLength = 512;
inline constexpr int kMaxTurns = 4000;
inline constexpr int kMaxVariationDepth = 8;

struct Game {
  std::string event = "Numbrel";
  std::string site = "?";
  std::string date = "????.??.??";  // YYYY.MM.DD
  std::string round = "-";
  std::string white = "?";
  std::string black = "?";
  board::Result result = board::Result::running;
  board::Record record;
  friend bool operator==(const Game&, const Game&) = default;
};

std::string write_pdn(const Game& game);

// The first game of `text`, or the one line that says why there is none.
struct Reading {
  std::optional<Game> game;
  std::string error;
};
Reading read_pdn(std::string_view text);

}  // namespace gamefile
