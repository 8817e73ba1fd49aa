/*
 * Turns a game into PDN text: tag pairs, a blank line, then the wrapped moves closed by the result
 * token. write_pdn replays the record turn by turn from its start, so that each turn is written
 * from the position it was played in. The position the replay ends on goes to tags_of for the
 * scores, which is why the moves are gathered first although the tags lead the text.
 */
#include <span>

#include "engine/number.h"
#include "gamefile/pdn.h"
#include "gamefile/tags.h"

namespace gamefile {
namespace {

constexpr size_t kLineWidth = 79;

// A tag's value is one line between quotes.
std::string quoted(std::string_view value) {
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    // Without the cast, where char is signed, bytes from 0x80 up, as in UTF-8 names, would compare
    // below 0x20 and become spaces.
    out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
  }
  return out + "\"";
}

Tags tags_of(const Game& game, const board::Position& end) {
  Tags tags{{"Event", game.event},
            {"Site", game.site},
            {"Date", game.date},
            {"Round", game.round},
            {"White", game.white},
            {"Black", game.black},
            {"Result", std::string(result_token(game.result))}};
  for (Tag& tag : start_tags(game.record.start)) tags.push_back(std::move(tag));
  if (game.record.start.game == board::Game::numbered) {
    tags.push_back({"WhiteScore", engine::format_number(end.score[0])});
    tags.push_back({"BlackScore", engine::format_number(end.score[1])});
  }
  return tags;
}

// Move numbers and turns, each turn with its comment, wrapped between them.
class Movetext {
 public:
  void add(const std::string& unit) {
    // The 1 is the joining space: after 70 characters a unit of 8 still fits, one of 9 opens a new
    // line. A unit wider than the line stays uncut.
    if (!line_.empty() && line_.size() + 1 + unit.size() > kLineWidth) {
      text_ += line_ + "\n";
      line_.clear();
    }
    line_ += (line_.empty() ? "" : " ") + unit;
  }
  std::string text() const { return text_ + line_ + "\n"; }

 private:
  std::string text_, line_;
};

}  // namespace

std::string write_pdn(const Game& game) {
  Movetext moves;
  board::Position p = game.record.start;
  int move_number = 1;
  if (p.to_move == 2) moves.add("1...");
  for (std::span<const board::Move> turn : board::turns_of(p, game.record.steps)) {
    board::Position after = p;
    for (const board::Move& m : turn) board::apply(after, m);
    // A turn still under way is not a move yet.
    if (after.to_move == p.to_move && after.result == board::Result::running) break;
    if (p.to_move == 1) moves.add(std::to_string(move_number) + ".");
    moves.add(board::write_turn(p, turn));
    // Side 2 completes a move number, so a game it starts reads "1...", its turn, then "2.".
    if (p.to_move == 2) ++move_number;
    p = after;
  }
  moves.add(std::string(result_token(game.result)));

  std::string text;
  for (const Tag& tag : tags_of(game, p)) text += "[" + tag.name + " " + quoted(tag.value) + "]\n";
  return text + "\n" + moves.text();
}

}  // namespace gamefile
