#pragma once
// A game file's tag pairs, and the ones that say where its game starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"

namespace gamefile {

struct Tag {
  std::string name;
  std::string value;
};
using Tags = std::vector<Tag>;

// The token of a result, in the Result tag and at the end of the moves.
std::string_view result_token(board::Result result);
// The result a token stands for (draughts files also write 2-0, 0-2 and 1-1); none for a word
// that is not one.
std::optional<board::Result> result_of_token(std::string_view token);

// The value of the tag `name`, if the file has it.
const std::string* find_tag(const Tags& tags, std::string_view name);

// The tags that set `start` out: its game's type, then the chips as `FEN`, and in the numbered
// game the words of its rules, the chips' numbers and the squares' signs.
Tags start_tags(const board::Position& start);
// The position those tags set out, the computer's colour included; none with the one line that
// says why when they do not set out one.
std::optional<board::Position> start_of(const Tags& tags, std::string& error);

}  // namespace gamefile
