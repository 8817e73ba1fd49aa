#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/keys.h"
#include "engine/fonts.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace board {

// The square the keyboard plays on: the arrows move it over the board and Enter or Space press
// what stands there, as a press on the square would. Made by the first arrow on a board.
inline constexpr engine::TypeName kBoardCursor{"board_cursor"};

struct Place {
  int column, row;
};

// Where a screen writes the words about the chip under the cursor: centred on `x` from `top`,
// at most `lines` lines of `line_chars` characters.
struct WordsPlace {
  double x, top;
  int line_chars, lines;
};

struct CursorWords {
  std::string text;  // empty: nothing to say about the square
  WordsPlace place;
};

// What the screen's game tells the cursor: where it first stands, and what it says of a square.
struct CursorRules {
  Place (*start)(engine::World& world);
  CursorWords (*words)(engine::World& world, Place square);
};

void register_cursor(engine::World& world);

// The arrows move the cursor on the board (the first one shows it, at the rules' start); Enter
// and Space press its square while it is shown. False if the key was not the cursor's.
bool cursor_key(engine::World& world, const common::KeyPress& press, const CursorRules& rules);

// A pointer in use, or the focus ring taking the keys, hides the cursor until the next arrow.
void hide_cursor(engine::World& world);

// The square a piece stands on, by the squares' positions; none while it is between squares.
std::optional<Place> place_of(const engine::World& world, const engine::Entity& piece);

// A dark square's number, 1 to 32, as the move list writes it; empty for a light square.
std::string square_name(Place square);

// "square 22" for a dark square, nothing for a light one: the words for a square without a chip.
std::string square_words(Place square);

// Whose chip stands on a square, and what it is, for the words.
struct ChipWords {
  std::string_view owner;  // "Your", "Player 1's", already in the player's language
  int number = 0;          // 0 for a chip without one
  bool crowned = false;
  Place square;
};
// One step of a chip: a destination and, for a capture, the chip taken.
struct StepWords {
  Place to;
  std::optional<Place> taken;
};

// "Player 1's chip 7 on 22: to 18, captures 18 to 15", in the player's language.
std::string chip_words(const ChipWords& chip, std::span<const StepWords> steps);

// The words cut into lines of at most `line_chars` characters, breaking after a comma or a
// colon where it can; what does not fit in `lines` lines ends in an ellipsis.
std::vector<std::string> word_lines(std::string_view text, int line_chars, int lines);

}  // namespace board
