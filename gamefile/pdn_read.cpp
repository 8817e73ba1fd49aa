/*
 * Reads one game out of PDN text in a single forward pass. The tags come first, because the
 * starting position is built from them; each move is then parsed against the position reached so
 * far and played on it, up to a result word. At the end the Result and score tags are compared
 * with what the moves gave. The first error is kept and stops the loops, which is why the steps
 * test ok() before they go on.
 */
#include <cctype>

#include "engine/number.h"
#include "gamefile/pdn.h"
#include "gamefile/tags.h"

namespace gamefile {
namespace {

constexpr size_t kShownLength = 24;

// A word of the file as an error line may show it: printable, short.
std::string shown(std::string_view word) {
  // Anything outside visible ASCII, blanks included, becomes '?'. The comparison holds whether
  // char is signed or not: a byte from 0x80 up is either negative or above 0x7F.
  std::string out;
  for (const char c : word.substr(0, kShownLength)) out += c > 0x20 && c < 0x7F ? c : '?';
  return word.size() > kShownLength ? out + "..." : out;
}

bool is_utf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the sequence's length: 0xC3 >> 5 is 6, so two bytes. A
    // continuation byte in lead place matches no case and gives 0, which is refused.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    i += length;
  }
  return true;
}

bool is_word_end(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || c == '{' || c == '}' || c == '(' ||
         c == ')' || c == '[' || c == ']' || c == ';';
}

// Holds a view of the text, not a copy, so the text must outlive the reader. The members keep the
// place reached, so one reader reads one game.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  Reading read() {
    if (text_.size() > kMaxFileBytes)
      return {std::nullopt,
              "the file is larger than " + std::to_string(kMaxFileBytes >> 10) + " KiB"};
    skip_space();
    if (at_end()) return {std::nullopt, "the file holds no game"};
    Tags tags;
    while (ok() && !at_end() && peek() == '[') read_tag(tags);
    if (!ok()) return failed();
    std::string why;
    const std::optional<board::Position> start = start_of(tags, why);
    if (!start) return {std::nullopt, why};
    // The record keeps the start unchanged, while position_ is a copy that moves on with every
    // turn.
    game_.record = {*start, {}};
    position_ = *start;
    take_tags(tags);
    read_moves();
    if (ok()) check_end(tags);
    if (!ok()) return failed();
    return {game_, ""};
  }

 private:
  bool ok() const { return error_.empty(); }
  bool at_end() const { return at_ >= text_.size(); }
  char peek() const { return text_[at_]; }
  // Counts a line end as it is passed, so line_ is the line of the character at at_. Must not be
  // called at the end of the text, nor may peek().
  void advance() {
    if (text_[at_++] == '\n') ++line_;
  }
  void fail(const std::string& why) {
    // Later failures are dropped, so an outer step may fail again on its way out without hiding
    // the first cause.
    if (ok()) error_ = "line " + std::to_string(line_) + ": " + why;
  }
  Reading failed() const { return {std::nullopt, error_}; }

  // Blanks, `;` comments to the end of their line and `%` escape lines.
  void skip_space() {
    while (!at_end()) {
      const bool line_start = at_ == 0 || text_[at_ - 1] == '\n';
      if (peek() == ';' || (peek() == '%' && line_start)) {
        while (!at_end() && peek() != '\n') advance();
      } else if (std::isspace(static_cast<unsigned char>(peek()))) {
        advance();
      } else {
        return;
      }
    }
  }

  std::string_view take_word() {
    const size_t from = at_;
    while (!at_end() && !is_word_end(peek())) advance();
    return text_.substr(from, at_ - from);
  }

  void read_tag(Tags& tags) {
    advance();  // [
    skip_space();
    const std::string_view name = take_word();
    if (name.empty()) return fail("a tag has no name");
    if (name.size() > kMaxTagNameLength) return fail("a tag's name is too long");
    for (const char c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
        return fail("the tag " + shown(name) + " has a name of other signs than letters");
    skip_space();
    if (at_end() || peek() != '"') return fail("the tag " + shown(name) + " has no quoted value");
    advance();
    std::string value;
    while (!at_end() && peek() != '"') {
      if (peek() == '\n') break;
      // Steps over the backslash so that the character after it is taken as it is: \" adds a quote
      // instead of ending the value. The bounds test keeps the following peek() inside the text.
      if (peek() == '\\' && at_ + 1 < text_.size()) advance();
      if (static_cast<unsigned char>(peek()) < 0x20) break;
      value += peek();
      advance();
      if (value.size() > kMaxTagValueLength) return fail("the tag " + shown(name) + " is too long");
    }
    if (at_end() || peek() != '"')
      return fail("the tag " + shown(name) + "'s value is not closed on its line");
    advance();
    skip_space();
    if (at_end() || peek() != ']') return fail("the tag " + shown(name) + " is not closed");
    advance();
    skip_space();
    if (!is_utf8(value)) return fail("the tag " + shown(name) + " is not UTF-8 text");
    // Names must be unique, since the lookups by name expect one value for each.
    if (find_tag(tags, name)) return fail("the tag " + shown(name) + " stands twice");
    if (static_cast<int>(tags.size()) == kMaxTags) return fail("the game has too many tags");
    tags.push_back({std::string(name), std::move(value)});
  }

  void take_tags(const Tags& tags) {
    const std::pair<const char*, std::string*> kNamed[] = {
        {"Event", &game_.event}, {"Site", &game_.site},   {"Date", &game_.date},
        {"Round", &game_.round}, {"White", &game_.white}, {"Black", &game_.black}};
    for (const auto& [name, field] : kNamed)
      if (const std::string* value = find_tag(tags, name)) *field = *value;
  }

  void skip_comment() {
    advance();  // {
    while (!at_end() && peek() != '}') advance();
    if (at_end()) return fail("a comment is not closed");
    advance();
  }

  // A variation is another line of play: passed over, with its own comments and variations.
  void skip_variation() {
    // Entered on the opening bracket, which takes the depth to 1; the bracket that brings it back
    // to 0 ends the variation. Comments are skipped whole, so brackets inside them don't count.
    int depth = 0;
    while (ok() && !at_end()) {
      if (peek() == '{') {
        skip_comment();
        continue;
      }
      if (peek() == '(' && ++depth > kMaxVariationDepth)
        return fail("variations are nested too deep");
      if (peek() == ')' && --depth == 0) return advance();
      advance();
    }
    fail("a variation is not closed");
  }

  void read_moves() {
    while (ok()) {
      skip_space();
      if (at_end()) return fail("the game has no result at its end");
      const char c = peek();
      if (c == '{') {
        skip_comment();
      } else if (c == '(') {
        skip_variation();
      } else if (c == ')' || c == '}' || c == ']') {
        return fail(std::string("a stray ") + c);
      } else if (c == '[') {
        // Only the first game is read, and it must have ended with its own result before another
        // one's tags begin.
        return fail("the game has no result before the next game's tags");
      } else if (read_word(take_word())) {
        return;
      }
    }
  }

  // One word of the moves; true at the result, which ends the game.
  bool read_word(std::string_view word) {
    // Tested before the move number is cut off, as a result such as 1-0 starts with a digit too.
    if (const std::optional<board::Result> result = result_of_token(word)) {
      game_.result = *result;
      return true;
    }
    if (word.front() == '$') return false;  // an annotation glyph
    const size_t digits = word.find_first_not_of("0123456789");
    // Cuts off a move number, even one written against its move: 12...11-15 has two digits and
    // then dots, which leaves 11-15. In 22-18 no dot follows the digits, so it stays whole. A lone
    // "12." leaves nothing and is passed over.
    if (digits != std::string_view::npos && digits > 0 && word[digits] == '.') {
      const size_t move = word.find_first_not_of('.', digits);
      word = move == std::string_view::npos ? std::string_view() : word.substr(move);
    }
    while (!word.empty() && (word.back() == '!' || word.back() == '?')) word.remove_suffix(1);
    if (word.empty()) return false;
    if (turns_ == kMaxTurns) {
      fail("the game has more than " + std::to_string(kMaxTurns) + " moves");
      return false;
    }
    // The word is read against the current position, so the turns must be applied in order. One
    // word may stand for several steps; they all go into the record but count as one turn.
    const std::optional<std::vector<board::Move>> turn = board::parse_turn(position_, word);
    if (!turn) {
      fail("the move " + shown(word) + " is not a move of this game here");
      return false;
    }
    for (const board::Move& m : *turn) board::apply(position_, m);
    game_.record.steps.insert(game_.record.steps.end(), turn->begin(), turn->end());
    ++turns_;
    return false;
  }

  void check_end(const Tags& tags) {
    const std::string* result = find_tag(tags, "Result");
    // A Result tag that is no known result gives an empty optional, which differs from every
    // result and so fails as well. A missing tag is accepted.
    if (result && result_of_token(*result) != game_.result)
      return fail("the Result tag and the result after the moves differ");
    if (game_.record.start.game != board::Game::numbered) return;
    const std::pair<const char*, int> kScores[] = {{"WhiteScore", 0}, {"BlackScore", 1}};
    for (const auto& [name, side] : kScores) {
      const std::string* score = find_tag(tags, name);
      // Scores are compared as text, so the tag has to be written just as format_number writes the
      // score.
      if (score && *score != engine::format_number(position_.score[static_cast<size_t>(side)]))
        return fail(std::string("the ") + name + " tag is not the score the moves make");
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  std::string error_;
  Game game_;
  board::Position position_;
  int turns_ = 0;
};

}  // namespace

Reading read_pdn(std::string_view text) { return Reader(text).read(); }

}  // namespace gamefile
