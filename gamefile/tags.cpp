/*
 * Converts between a starting position and the tags that describe it, and between results and
 * their tokens. start_tags writes a position through fen_of, numbers_of and signs_of; start_of
 * goes the other way through read_fen, read_numbers and read_signs. Reading depends on its order:
 * the FEN fills an array by square number, the numbers are checked against that array, the chips
 * are placed from both, and only then are the signs and the computer's side set. The first fault
 * ends the reading with a message in `error`.
 */
#include "gamefile/tags.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "board/notation.h"
#include "classic/setup.h"
#include "gamefile/pdn.h"

namespace gamefile {
namespace {

constexpr int kSquares = 32;
// By operator code: + - x /.
constexpr std::string_view kSignLetters = "+-x/";
constexpr std::string_view kNumberedRules =
    "The numbered game: checkers with arithmetic. Each chip carries a number and each dark "
    "square a sign; a capture scores the capturing chip's number combined with the captured "
    "chip's by the sign of the square it lands on.";

char colour_letter(int side) { return side == 1 ? 'W' : 'B'; }

// Strips spaces only, not tabs or line ends. The result is a view into the caller's text, as are
// the parts split returns, so that text must outlive them.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Gives at least one part, even for empty text, so callers may take front() and back() unchecked.
// Empty parts are kept: "a,,b" gives three.
std::vector<std::string_view> split(std::string_view s, char by) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    const size_t end = s.find(by, at);
    parts.push_back(s.substr(at, end == std::string_view::npos ? end : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

std::optional<int> whole_number(std::string_view s, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be the number: from_chars stops at the x of "12x", which leaves `end`
  // short and refuses it. Empty text and a leading plus are errors too.
  if (error != std::errc{} || end != s.data() + s.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// Writes the side to move, then both sides' squares in rising order, as in "W:W21,K22:B1,2". A
// side without chips still gets its letter, since read_fen insists on three fields.
std::string fen_of(const board::Position& p) {
  std::string fen(1, colour_letter(p.to_move));
  for (int side : {1, 2}) {
    fen += std::string(":") + colour_letter(side);
    bool first = true;
    for (int number = 1; number <= kSquares; ++number) {
      const board::ChipState* chip = board::chip_at(p, board::square_of_number(number));
      if (!chip || chip->side != side) continue;
      fen += (first ? "" : ",") + std::string(chip->crowned ? "K" : "") + std::to_string(number);
      first = false;
    }
  }
  return fen;
}

std::string numbers_of(const board::Position& p) {
  std::string numbers;
  for (int number = 1; number <= kSquares; ++number) {
    const board::ChipState* chip = board::chip_at(p, board::square_of_number(number));
    // An empty square gets "-", so there are 32 fields whatever the chip count and a field's place
    // tells its square.
    numbers += (number > 1 ? " " : "") + (chip ? std::to_string(chip->number) : "-");
  }
  return numbers;
}

std::string signs_of(const board::Position& p) {
  std::string signs;
  for (int number = 1; number <= kSquares; ++number)
    signs += kSignLetters[p.sign[board::square_of_number(number)] % kSignLetters.size()];
  return signs;
}

// A chip a FEN sets on a square, before its number is known.
struct Placed {
  int side = 0;
  bool crowned = false;
};
using Squares = std::array<Placed, kSquares + 1>;  // by square number

// Adds one side's list to `squares`: "K5-7" crowns 5, 6 and 7, and a single number is a range
// whose ends are the same part. An empty list is valid. After a false return `squares` may be
// partly filled, so the caller has to drop it.
bool place_fen_squares(std::string_view list, int side, Squares& squares) {
  if (trimmed(list).empty()) return true;
  for (std::string_view item : split(list, ',')) {
    item = trimmed(item);
    const bool crowned = !item.empty() && item.front() == 'K';
    if (crowned) item.remove_prefix(1);
    const std::vector<std::string_view> range = split(item, '-');
    if (range.size() > 2) return false;
    const std::optional<int> low = whole_number(range.front(), 1, kSquares);
    const std::optional<int> high = whole_number(range.back(), 1, kSquares);
    if (!low || !high || *low > *high) return false;
    for (int number = *low; number <= *high; ++number) {
      // Both colours' lists fill the same array, so this catches a square named twice by one side
      // as well as one claimed by both.
      if (squares[static_cast<size_t>(number)].side != 0) return false;
      squares[static_cast<size_t>(number)] = {side, crowned};
    }
  }
  return true;
}

// The FEN's side to move and chips; none when it is not one.
std::optional<int> read_fen(std::string_view fen, Squares& squares) {
  const std::vector<std::string_view> fields = split(trimmed(fen), ':');
  if (fields.size() != 3 || (fields[0] != "W" && fields[0] != "B")) return std::nullopt;
  for (std::string_view field : {fields[1], fields[2]}) {
    if (field.empty() || (field.front() != 'W' && field.front() != 'B')) return std::nullopt;
    if (!place_fen_squares(field.substr(1), field.front() == 'W' ? 1 : 2, squares))
      return std::nullopt;
  }
  // The two colours may come in either order, but each must appear once: "W:W1:W2" fills the
  // squares without a clash and is refused only here.
  if (fields[1].front() == fields[2].front()) return std::nullopt;
  return fields[0] == "W" ? 1 : 2;
}

// Needs 32 fields that agree with the FEN: "-" where `squares` is empty, 0 to 99 where a chip
// stands. It therefore runs after read_fen.
bool read_numbers(std::string_view text, const Squares& squares,
                  std::array<int, kSquares + 1>& numbers) {
  std::vector<std::string_view> fields;
  for (std::string_view field : split(trimmed(text), ' '))
    if (!field.empty()) fields.push_back(field);
  // Runs of spaces have left no empty fields by now, so extra spacing does not upset the count.
  if (fields.size() != kSquares) return false;
  for (size_t number = 1; number <= kSquares; ++number) {
    const std::string_view field = fields[number - 1];
    if (squares[number].side == 0) {
      if (field != "-") return false;
      continue;
    }
    const std::optional<int> value = whole_number(field, 0, 99);
    if (!value) return false;
    numbers[number] = *value;
  }
  return true;
}

// A sign's code is its index in kSignLetters, so "x" gives 2. The text is not trimmed: a single
// stray space makes it 33 characters long and refuses it. On failure the signs before the bad
// letter are already in `p`.
bool read_signs(std::string_view text, board::Position& p) {
  if (text.size() != kSquares) return false;
  for (int number = 1; number <= kSquares; ++number) {
    const size_t code = kSignLetters.find(text[static_cast<size_t>(number - 1)]);
    if (code == std::string_view::npos) return false;
    p.sign[board::square_of_number(number)] = static_cast<std::uint8_t>(code);
  }
  return true;
}

// Lets start_of set the message and return none in one statement.
std::optional<board::Position> fail(std::string& error, std::string why) {
  error = std::move(why);
  return std::nullopt;
}

struct ResultToken {
  std::string_view token;
  board::Result result;
};
// The first token of each result is the one written.
constexpr ResultToken kResultTokens[] = {
    {"1-0", board::Result::first_side_wins},
    {"0-1", board::Result::second_side_wins},
    {"1/2-1/2", board::Result::draw},
    {"*", board::Result::running},
    {"2-0", board::Result::first_side_wins},
    {"0-2", board::Result::second_side_wins},
    {"1-1", board::Result::draw},
};

}  // namespace

std::string_view result_token(board::Result result) {
  // The table's order decides here: a draw matches "1/2-1/2" before "1-1", so moving the rows
  // would change what gets written.
  for (const ResultToken& r : kResultTokens)
    if (r.result == result) return r.token;
  return "*";
}

std::optional<board::Result> result_of_token(std::string_view token) {
  for (const ResultToken& r : kResultTokens)
    if (r.token == token) return r.result;
  return std::nullopt;
}

// With duplicate tags the first one counts. The pointer leads into `tags` and holds only until
// that list changes.
const std::string* find_tag(const Tags& tags, std::string_view name) {
  const auto found =
      std::find_if(tags.begin(), tags.end(), [&](const Tag& t) { return t.name == name; });
  return found == tags.end() ? nullptr : &found->value;
}

Tags start_tags(const board::Position& start) {
  const bool numbered = start.game == board::Game::numbered;
  Tags tags{{"GameType", std::string(numbered ? kNumberedGameType : kClassicGameType)}};
  // For human readers: start_of does not look at this tag.
  if (numbered) tags.push_back({"Rules", std::string(kNumberedRules)});
  tags.push_back({"FEN", fen_of(start)});
  if (numbered) {
    tags.push_back({"Numbers", numbers_of(start)});
    tags.push_back({"Signs", signs_of(start)});
  }
  if (start.computer != 0) tags.push_back({"Computer", start.computer == 1 ? "White" : "Black"});
  return tags;
}

std::optional<board::Position> start_of(const Tags& tags, std::string& error) {
  const std::string* type = find_tag(tags, "GameType");
  if (!type) return fail(error, "the file says not which game it holds (no GameType tag)");
  // Only the part before the first comma names the game; whatever follows it is ignored.
  const std::string_view kind = trimmed(split(*type, ',').front());
  const bool numbered = kind == kNumberedGameType;
  if (!numbered && kind != kClassicGameType)
    return fail(error,
                "the file holds a game of another kind (GameType " + std::string(kind) + ")");

  const std::string* fen = find_tag(tags, "FEN");
  // Stands when a classic file has no FEN; otherwise it is replaced below.
  board::Position p = classic::opening();
  if (fen || numbered) {
    if (!fen) return fail(error, "the numbered game has no FEN tag");
    Squares squares{};
    const std::optional<int> to_move = read_fen(*fen, squares);
    if (!to_move) return fail(error, "the FEN tag does not set out a board");
    // Stays all zero for a classic game, whose chips are then added with number 0.
    std::array<int, kSquares + 1> numbers{};
    if (numbered) {
      const std::string* numbers_tag = find_tag(tags, "Numbers");
      if (!numbers_tag || !read_numbers(*numbers_tag, squares, numbers))
        return fail(error, "the Numbers tag does not give a number to each chip of the FEN");
    }
    // Starts from an empty position, so nothing of the opening is left. This also clears the
    // signs, which is why they are read afterwards.
    p = board::Position{};
    p.game = numbered ? board::Game::numbered : board::Game::classic;
    p.to_move = static_cast<std::uint8_t>(*to_move);
    // Row by row from row 1, as a match sets its chips out, so their order is a match's.
    for (int row = 1; row <= 8; ++row)
      for (int column = 1; column <= 8; ++column) {
        const size_t number =
            static_cast<size_t>(board::square_number(board::square_at(column, row)));
        // Squares without a number are skipped, as are those the FEN leaves empty.
        if (number == 0 || squares[number].side == 0) continue;
        board::add_chip(p, squares[number].side, column, row, numbers[number],
                        squares[number].crowned);
      }
  }
  if (numbered) {
    const std::string* signs = find_tag(tags, "Signs");
    if (!signs || !read_signs(*signs, p))
      return fail(error, "the Signs tag does not give one of + - x / to each of the 32 squares");
  }
  if (const std::string* computer = find_tag(tags, "Computer")) {
    if (*computer != "White" && *computer != "Black")
      return fail(error, "the Computer tag names neither White nor Black");
    p.computer = *computer == "White" ? 1 : 2;
  }
  return p;
}

}  // namespace gamefile
