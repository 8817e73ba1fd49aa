/*
 * Turns a running match into text and back, so that it can be left and continued later. Keeping
 * takes the controller's last turn start, the undo history and the settings, writes them as lines,
 * and holds the same text both in the store's file and in the globals' kept_match. Loading reads
 * the whole file only to check it, then holds on to the text. Continuing sets the settings, raises
 * resume_pending and changes the screen; the new screen's controller then goes through
 * resume_pending_match, which reads the text once more and hands the match over. Writer and Reader
 * must name the same lines in the same order, so a change to one needs the same change in the
 * other.
 */
#include "match/kept_match.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "board/notation.h"
#include "common/globals.h"
#include "engine/utf8.h"
#include "match/controller.h"

namespace match {
namespace {

using common::Globals;
using storage::Line;
using storage::Place;

// The match screens, each with the kind of position its matches have.
struct MatchScreen {
  std::string_view screen;
  board::Game game;
  int computer;  // the side the computer plays, 0 for none
};
constexpr MatchScreen kMatchScreens[] = {
    {"rm_game", board::Game::numbered, 0},
    {"rm_game2", board::Game::numbered, 2},
    {"rm_dama_game1", board::Game::classic, 0},
    {"rm_dama_game2", board::Game::classic, 2},
};

// Null for a screen that is not in the table, which is how the callers tell that there is no match
// to keep or read. The pointer is into the constant table, so it stays good.
const MatchScreen* match_screen(std::string_view screen) {
  for (const MatchScreen& s : kMatchScreens)
    if (s.screen == screen) return &s;
  return nullptr;
}

// What a match is started with, by the names the automation gives them; all whole numbers,
// set again before the match screen is entered.
constexpr std::string_view kKeptSettings[] = {
    "difficulty",     "dama_level",      "timer",       "chip_mode",       "operator_mode",
    "chips1",         "chips1_dama",     "chips2",      "chips2_dama",     "board",
    "sidebar",        "chip_color1",     "chip_color2", "dama_chip1",      "dama_chip1_dama",
    "dama_light1",    "dama_light_eat1", "dama_chip2",  "dama_chip2_dama", "dama_light2",
    "dama_light_eat2"};

// Given to storage::write_record and storage::read_record alike; the two must agree.
constexpr const char* kKind = "match";
// 4 << 20 is 4,194,304 bytes, the most load_kept_match asks the store to read.
constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::size_t kMaxLines = 200'000;
// Caps the earlier and the later turns separately: with the kept and the current one a file holds
// at most 2,000 + 2,000 + 2 = 4,002 turn starts.
constexpr long kMaxTurnStarts = 2'000;    // in the undo history
constexpr std::size_t kMaxSteps = 4'000;  // of one record
// Of one turn start's log, counting the lines it shares with the turn before.
constexpr std::size_t kMaxLogLines = 4'000;
constexpr std::size_t kMaxLogBytes = 200;
constexpr std::size_t kMaxLeftoverBytes = 64;
// Only shapes the output: a full line is 32 steps of 6 digits and 31 spaces, 223 characters. The
// reader takes lines of steps for as long as they come, so this number can change without making
// kept files unreadable.
constexpr std::size_t kStepsPerLine = 32;
constexpr unsigned kHighestNumber = 12;  // of a numbered chip
constexpr long kMaxClock = 59, kMaxTurnSeconds = 60;
constexpr std::size_t kNoTurnStart = static_cast<std::size_t>(-1);

// The names of the blocks of turn starts, in the order the file holds them.
constexpr std::string_view kKeptBlock = "kept", kEarlierBlock = "earlier",
                           kCurrentBlock = "current", kLaterBlock = "later";

// 5/2 becomes "5/2" and a whole 5 just "5". There is no space in it, which the "scores" line
// relies on to part its two scores.
std::string fraction_text(engine::Fraction f) {
  if (f.denominator() == 1) return std::to_string(f.numerator());
  return std::to_string(f.numerator()) + "/" + std::to_string(f.denominator());
}

// Exactly two digits, 10 as "0a". The reader finds the fields of a chip or a step by their place
// in the word, so the width must not vary; the mask keeps a larger value from widening it.
std::string hex_byte(unsigned value) {
  char text[9];
  std::snprintf(text, sizeof text, "%02x", value & 0xFFu);
  return text;
}

// The words of a value, split at each space.
std::vector<std::string_view> words_of(std::string_view text) {
  // Two spaces in a row give an empty word, which numbers() and hex_of() both refuse; a single
  // space at the end gives none. The words are views into `text` and last only as long as it does.
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    words.push_back(text.substr(0, space));
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
  }
  return words;
}

// A word of exactly `digits` hexadecimal digits.
std::optional<unsigned> hex_of(std::string_view word, std::size_t digits) {
  unsigned code = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), code, 16);
  // from_chars stops quietly at the first character that is no digit, so the end is checked too:
  // "12x" would otherwise pass as 12. The length check refuses short words, whose fields would sit
  // in the wrong place.
  if (word.size() != digits || error != std::errc() || end != word.data() + word.size())
    return std::nullopt;
  return code;
}

// Writing: each turn start is written as a change of the one before it (the first as a change
// of an empty one), so that the logs and records the history shares are written once.
class Writer {
 public:
  void add(std::string name, std::string value) {
    lines_.push_back({std::move(name), std::move(value)});
  }

  void position(const board::Position& p) {
    // The order of these eight numbers is the order of the ranges in Reader::position.
    add("state", std::to_string(static_cast<int>(p.game)) + " " + std::to_string(p.computer) + " " +
                     std::to_string(p.to_move) + " " + std::to_string(p.series_chip) + " " +
                     std::to_string(p.series_as_crowned ? 1 : 0) + " " +
                     std::to_string(static_cast<int>(p.result)) + " " +
                     std::to_string(p.captured[0]) + " " + std::to_string(p.captured[1]));
    std::string chips;
    for (int i = 0; i < p.chip_count; ++i) {
      const board::ChipState& c = p.chips[static_cast<size_t>(i)];
      if (i > 0) chips += ' ';
      // Seven digits a chip: two each for square, side and number, one for the crown. An uncrowned
      // number 5 of side 1 on square 18 is "1201050". Captured chips are written too, because
      // series_chip is an index into this list.
      chips += hex_byte(c.square) + hex_byte(c.side) + hex_byte(c.number) + (c.crowned ? "1" : "0");
    }
    add("chips", chips);
    std::string signs;
    // One digit a square with nothing between them, so a sign must stay below 10; the reader
    // accepts 0 to 3.
    for (std::uint8_t sign : p.sign) signs += static_cast<char>('0' + sign);
    add("signs", signs);
    add("scores", fraction_text(p.score[0]) + " " + fraction_text(p.score[1]));
  }

  // `before` is the turn start written last; none for the first.
  void turn_start(std::string_view block, const TurnStart& start, const TurnStart* before) {
    // Stands in for the turn before the first, so that the first log shares nothing and is written
    // whole.
    static const TurnStart kNothing;
    const Snapshot& s = start.match;
    const Snapshot& b = before ? before->match : kNothing.match;
    add("turn", std::string(block));
    position(s.position);
    add("clocks", std::to_string(s.minute) + " " + std::to_string(s.second) + " " +
                      std::to_string(s.turn_seconds));
    // If five of seven log lines match the turn before, this writes "log_keep 5" and two "log"
    // lines. Comparing contents, not lengths, also copes with a log that is shorter or parts ways
    // after an undo.
    const std::size_t shared_log = shared_prefix(s.log, b.log);
    add("log_keep", std::to_string(shared_log));
    for (std::size_t i = shared_log; i < s.log.size(); ++i) add("log", s.log[i]);
    std::size_t shared_steps = 0;
    // Steps can be shared only between records that begin from the same position. The first turn
    // start always takes the other branch, and the reader refuses a "keep" there.
    if (before && s.record.start == b.record.start) {
      shared_steps = shared_prefix(s.record.steps, b.record.steps);
      add("record", "keep " + std::to_string(shared_steps));
    } else {
      add("record", "new");
      position(s.record.start);
    }
    // 70 unshared steps make lines of 32, 32 and 6. With none to add no line is written, and the
    // reader accepts that.
    for (std::size_t i = shared_steps; i < s.record.steps.size(); i += kStepsPerLine) {
      std::string steps;
      for (std::size_t k = i; k < std::min(i + kStepsPerLine, s.record.steps.size()); ++k) {
        const board::Move& m = s.record.steps[k];
        if (k > i) steps += ' ';
        steps += hex_byte(m.from) + hex_byte(m.to) + hex_byte(m.taken);
      }
      add("steps", steps);
    }
    const Leftovers& l = start.leftovers;
    // Seven numbers in the order Reader::turn_start takes them back, followed by three lines of
    // text.
    add("leftovers", std::to_string(l.moves) + " " + std::to_string(l.p1_mover_number) + " " +
                         std::to_string(l.p2_mover_number) + " " +
                         std::to_string(l.p1_taken_number) + " " +
                         std::to_string(l.p2_taken_number) + " " + std::to_string(l.capture_sign) +
                         " " + std::to_string(l.capturing));
    add("mover", l.log_mover);
    add("from", l.log_from);
    add("to", l.log_to);
  }

  const std::vector<Line>& lines() const { return lines_; }

 private:
  template <class T>
  static std::size_t shared_prefix(const std::vector<T>& a, const std::vector<T>& b) {
    // Counts equal elements from the front and stops at the first difference, even if later ones
    // match again.
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
  }

  std::vector<Line> lines_;
};

// Reading: the lines in the order they were written, each checked as it is taken.
class Reader {
 public:
  // scratch_ is a copy of the globals: settings and scores are tried out on it, so a refused file
  // leaves the real ones as they were. `lines` and `error` are held by reference and must outlive
  // the reader.
  Reader(const engine::World& world, const std::vector<Line>& lines, std::string& error)
      : world_(world), scratch_(common::globals(world)), lines_(lines), error_(error) {}

  // Looks without taking, for lines that may repeat or be absent.
  bool at(std::string_view name) const {
    return next_ < lines_.size() && lines_[next_].name == name;
  }
  bool at_end() const { return next_ == lines_.size(); }

  // The value of the next line, which must be `name`.
  std::optional<std::string_view> take(std::string_view name) {
    // A missing line is not stepped over: next_ moves only when the name matches. The view
    // returned points into lines_.
    if (!at(name)) return fail("'" + std::string(name) + "' is missing where it belongs");
    return std::string_view(lines_[next_++].value);
  }

  // The next line's numbers, each within its range.
  template <std::size_t N>
  std::optional<std::array<long, N>> numbers(std::string_view name,
                                             const std::array<std::array<long, 2>, N>& ranges) {
    const std::optional<std::string_view> value = take(name);
    if (!value) return std::nullopt;
    const std::vector<std::string_view> words = words_of(*value);
    std::array<long, N> out{};
    // The count must be exact: a word too many is refused just like one too few.
    if (words.size() != N)
      return fail("'" + std::string(name) + "' does not hold the numbers it should");
    for (std::size_t i = 0; i < N; ++i) {
      const std::string_view word = words[i];
      // The whole word must be a number: the end check refuses "3a", and the range check follows
      // only on a number that was read.
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out[i]);
      if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
          out[i] < ranges[i][0] || out[i] > ranges[i][1])
        return fail("'" + std::string(name) + "' does not hold the numbers it should");
    }
    return out;
  }

  std::optional<std::string> text(std::string_view name, std::size_t max_bytes) {
    const std::optional<std::string_view> value = take(name);
    if (!value) return std::nullopt;
    // The limit is in bytes, so text with characters beyond ASCII reaches it with fewer of them.
    if (value->size() > max_bytes || !engine::is_utf8(*value))
      return fail("'" + std::string(name) + "' is not a text it could have written");
    return std::string(*value);
  }

  std::optional<board::Position> position(const MatchScreen& kind) {
    const auto state =
        numbers<8>("state", {{{0, 1}, {0, 2}, {1, 2}, {0, 255}, {0, 1}, {0, 3}, {0, 12}, {0, 12}}});
    if (!state) return std::nullopt;
    board::Position p;
    p.game = static_cast<board::Game>((*state)[0]);
    p.computer = static_cast<std::uint8_t>((*state)[1]);
    // Checked before the chips are read, because which numbers a chip may have depends on the
    // game.
    if (p.game != kind.game || p.computer != kind.computer)
      return fail("its position is of another kind of match than its screen's");
    p.to_move = static_cast<std::uint8_t>((*state)[2]);
    p.series_chip = static_cast<std::uint8_t>((*state)[3]);
    p.series_as_crowned = (*state)[4] != 0;
    p.result = static_cast<board::Result>((*state)[5]);
    p.captured = {static_cast<std::uint8_t>((*state)[6]), static_cast<std::uint8_t>((*state)[7])};
    if (!chips(p)) return std::nullopt;
    // Possible only after the chips are read: the series chip is an index into them, and must be a
    // standing chip of the side to move.
    if (p.series_chip != board::kNoChip &&
        (p.series_chip >= p.chip_count || p.chips[p.series_chip].square == board::kNoSquare ||
         p.chips[p.series_chip].side != p.to_move))
      return fail("its capture series is of no chip that could make one");
    const std::optional<std::string_view> signs = take("signs");
    if (!signs) return std::nullopt;
    if (signs->size() != p.sign.size() ||
        !std::ranges::all_of(*signs, [](char c) { return c >= '0' && c <= '3'; }))
      return fail("its signs are not a sign for every square");
    for (std::size_t i = 0; i < p.sign.size(); ++i)
      p.sign[i] = static_cast<std::uint8_t>((*signs)[i] - '0');
    const std::optional<std::string_view> scores = take("scores");
    if (!scores) return std::nullopt;
    const std::size_t space = scores->find(' ');
    // Split at the first space; each half goes through score(), which leaves the checking to
    // Globals::set.
    if (space == std::string_view::npos || !score(scores->substr(0, space), p.score[0]) ||
        !score(scores->substr(space + 1), p.score[1]))
      return fail("its scores are not two scores a match can have");
    return p;
  }

  std::optional<TurnStart> turn_start(std::string_view block, const MatchScreen& kind,
                                      const TurnStart& before, bool first) {
    const std::optional<std::string_view> name = take("turn");
    if (!name) return std::nullopt;
    // The block name guards the order: a "later" turn where an "earlier" one is due is refused
    // rather than filed in the wrong list.
    if (*name != block) return fail("its turns are not in their order");
    TurnStart start;
    Snapshot& s = start.match;
    std::optional<board::Position> position = this->position(kind);
    if (!position) return std::nullopt;
    s.position = *position;
    // Only positions at the start of a turn are kept, so a capture series under way or a finished
    // match cannot come from the writer.
    if (s.position.series_chip != board::kNoChip || s.position.result != board::Result::running)
      return fail("a turn it keeps does not start a turn of a running match");
    const auto clocks =
        numbers<3>("clocks", {{{0, kMaxClock}, {0, kMaxClock}, {0, kMaxTurnSeconds}}});
    if (!clocks) return std::nullopt;
    s.minute = static_cast<int>((*clocks)[0]);
    s.second = static_cast<int>((*clocks)[1]);
    s.turn_seconds = static_cast<int>((*clocks)[2]);
    // The log and the record are rebuilt from `before`, which must therefore be the turn start
    // read last, just as the writer compared with the one it wrote last.
    if (!log(s, before.match)) return std::nullopt;
    if (!record(s, before.match, kind, first)) return std::nullopt;
    const auto left = numbers<7>(
        "leftovers", {{{0, 1'000'000}, {0, 12}, {0, 12}, {0, 12}, {0, 12}, {0, 3}, {0, 1}}});
    if (!left) return std::nullopt;
    Leftovers& l = start.leftovers;
    l.moves = static_cast<int>((*left)[0]);
    l.p1_mover_number = static_cast<int>((*left)[1]);
    l.p2_mover_number = static_cast<int>((*left)[2]);
    l.p1_taken_number = static_cast<int>((*left)[3]);
    l.p2_taken_number = static_cast<int>((*left)[4]);
    l.capture_sign = static_cast<int>((*left)[5]);
    l.capturing = static_cast<int>((*left)[6]);
    // Each pair joins a line's name to the string it fills, in the order the writer added them.
    for (auto [line, text] : {std::pair{"mover", &l.log_mover}, std::pair{"from", &l.log_from},
                              std::pair{"to", &l.log_to}}) {
      std::optional<std::string> value = this->text(line, kMaxLeftoverBytes);
      if (!value) return std::nullopt;
      *text = std::move(*value);
    }
    return start;
  }

  // A kept setting, checked as a script's `set` of it would be.
  bool setting(std::string_view value, std::set<std::string>& seen, Line& out) {
    const std::size_t space = value.find(' ');
    const std::string name(value.substr(0, space));
    // The tests run from left to right: a known name, not seen before, with a value that set()
    // accepts. Since repeats and unknown names stop here, the caller needs only the count of names
    // to know that none is missing.
    if (space == std::string_view::npos || std::ranges::count(kKeptSettings, name) == 0 ||
        !seen.insert(name).second || !scratch_.set(world_, name, value.substr(space + 1)))
      return refused("'setting " + std::string(value) + "' is not a setting it keeps");
    out = {name, std::string(value.substr(space + 1))};
    return true;
  }

  std::nullopt_t fail(std::string why) {
    // The first reason stays: a failure often brings others after it, and those would hide the
    // cause. Returning nullopt lets a caller with any optional result write `return fail(...)`.
    if (error_.empty()) error_ = std::move(why);
    return std::nullopt;
  }
  bool refused(std::string why) {
    // The same for the methods that answer with a bool.
    fail(std::move(why));
    return false;
  }

 private:
  bool chips(board::Position& p) {
    const std::optional<std::string_view> value = take("chips");
    if (!value) return false;
    std::array<int, 2> per_side{};
    for (const std::string_view word : words_of(*value)) {
      // Seven digits are 28 bits: the square in the top eight, then side and number with eight
      // each, and the crown in the last four. "1201050" gives square 0x12, which is 18, side 1,
      // number 5 and no crown.
      const std::optional<unsigned> token = hex_of(word, 7);
      if (!token || p.chip_count == board::kMaxChips) return refused("its chips are not chips");
      const unsigned code = *token;
      const auto square = static_cast<board::SquareIndex>(code >> 20);
      const unsigned side = (code >> 12) & 0xFF, number = (code >> 4) & 0xFF, crowned = code & 0xF;
      const bool standing = square != board::kNoSquare;
      // The order matters. The side is checked before it indexes per_side, and the square's bound
      // before the board is asked about it. side_on sees the chips added so far, so a second chip
      // on one square is refused. Captured chips count towards their side's total as well.
      if (side < 1 || side > 2 || number > kHighestNumber || crowned > 1 ||
          (p.game == board::Game::classic && number != 0) ||
          (standing &&
           (square >= 64 || board::square_number(square) == 0 || board::side_on(p, square) != 0)) ||
          ++per_side[side - 1] > board::kChipsPerSide)
        return refused("it has a chip no match can have");
      if (standing) {
        board::add_chip(p, static_cast<int>(side), board::column_of(square), board::row_of(square),
                        static_cast<int>(number), crowned != 0);
        continue;
      }
      // A captured chip keeps its place in the list, on no square.
      p.chips[p.chip_count++] = {board::kNoSquare, static_cast<std::uint8_t>(side),
                                 static_cast<std::uint8_t>(number), crowned != 0};
    }
    return true;
  }

  bool score(std::string_view text, engine::Fraction& out) {
    // Borrows the parser behind the "newscore" setting, so a score here obeys the same rules as
    // one set there. The result is copied out at once, because the next score overwrites it.
    if (!scratch_.set(world_, "newscore", text)) return false;
    out = scratch_.newscore;
    return true;
  }

  bool log(Snapshot& s, const Snapshot& before) {
    // The upper bound is the length of the log before, so the copy below cannot run past its end.
    // For the first turn, whose predecessor is empty, only 0 passes.
    const auto keep = numbers<1>("log_keep", {{{0, static_cast<long>(before.log.size())}}});
    if (!keep) return false;
    s.log.assign(before.log.begin(), before.log.begin() + (*keep)[0]);
    while (at("log")) {
      std::optional<std::string> line = text("log", kMaxLogBytes);
      if (!line) return false;
      // Counts the kept lines too, and is checked before the new one goes in.
      if (s.log.size() == kMaxLogLines) return refused("its log is too long");
      s.log.push_back(std::move(*line));
    }
    return true;
  }

  // The record, each step checked against the rules from its start.
  bool record(Snapshot& s, const Snapshot& before, const MatchScreen& kind, bool first) {
    const std::optional<std::string_view> how = take("record");
    if (!how) return false;
    // "new" is followed by a full starting position; "keep 12" takes the start and the first 12
    // steps of the turn before.
    if (*how == "new") {
      std::optional<board::Position> start = position(kind);
      if (!start) return false;
      s.record.start = *start;
    } else {
      long keep = -1;
      const std::string_view count = how->starts_with("keep ") ? how->substr(5) : "";
      const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), keep);
      // The first turn has nothing to keep from, and no turn may keep more steps than the one
      // before it has.
      if (first || count.empty() || error != std::errc() || end != count.data() + count.size() ||
          keep < 0 || keep > static_cast<long>(before.record.steps.size()))
        return refused("its record is not one it could have written");
      s.record.start = before.record.start;
      s.record.steps.assign(before.record.steps.begin(), before.record.steps.begin() + keep);
    }
    while (at("steps")) {
      // at() has just found the line, so take() has a value to give here.
      for (const std::string_view word : words_of(*take("steps"))) {
        // Six digits, two each for from, to and taken: "0c1510" is 12, 21 and 16.
        const std::optional<unsigned> code = hex_of(word, 6);
        if (!code || s.record.steps.size() == kMaxSteps)
          return refused("its record's steps are not steps");
        s.record.steps.push_back({static_cast<board::SquareIndex>(*code >> 16),
                                  static_cast<board::SquareIndex>((*code >> 8) & 0xFF),
                                  static_cast<board::SquareIndex>(*code & 0xFF)});
      }
    }
    // Replayed on a copy from the start, kept steps included. A step is legal only in the position
    // the steps before it lead to, so each is checked before it is applied and the next one is
    // tried.
    board::Position p = s.record.start;
    for (const board::Move& m : s.record.steps) {
      if (!board::offers(p, m)) return refused("its record has a step the rules do not allow");
      board::apply(p, m);
    }
    return true;
  }

  const engine::World& world_;
  Globals scratch_;
  const std::vector<Line>& lines_;
  std::size_t next_ = 0;
  std::string& error_;
};

const Controller* controller_on_screen(const engine::World& world) {
  // Null both when nothing is found under the id and when what is found is no Controller.
  return dynamic_cast<const Controller*>(world.get(common::globals(world).match_controller));
}

void refuse(Globals& g, const std::string& why) {
  // Without a store the reason is dropped.
  if (g.store) g.store->refuse(Place::data, kMatchFile, "is refused: " + why);
}

}  // namespace

std::optional<KeptMatch> keep_of(const engine::World& world) {
  const Controller* controller = controller_on_screen(world);
  // Refused for a screen outside the table, before a first turn start and once the match is
  // decided. What is kept is the turn start, not the position of the moment, so a turn half played
  // is begun again.
  if (!controller || !match_screen(world.screen()) || !controller->turn_start() ||
      controller->decided())
    return std::nullopt;
  KeptMatch kept{world.screen(),
                 {},
                 *controller->turn_start(),
                 controller->turn_start_steps(),
                 controller->history().turns(),
                 controller->history().help};
  // The values come from the globals' own dump by name. Each kept setting must appear there as a
  // number, since get<int>() throws on a name that is missing.
  nlohmann::json all;
  world.globals()->dump(all);
  for (std::string_view name : kKeptSettings) {
    const std::string key(name);
    kept.settings.push_back({key, std::to_string(all[key].get<int>())});
  }
  return kept;
}

std::string kept_match_text(const KeptMatch& match) {
  Writer out;
  out.add("screen", match.screen);
  for (const Line& setting : match.settings) out.add("setting", setting.name + " " + setting.value);
  out.add("played", std::to_string(match.steps));
  out.add("help",
          std::to_string(match.help.undo ? 1 : 0) + " " + std::to_string(match.help.hint ? 1 : 0));
  const UndoTurns& undo = match.undo;
  out.add("undo_steps", std::to_string(undo.current_steps));
  // The counts come before the turns, so the reader knows how many of each block to expect: two
  // earlier turns, a current one and one later are "2 1 1".
  out.add("turns", std::to_string(undo.earlier.size()) + " " +
                       std::to_string(undo.current ? 1 : 0) + " " +
                       std::to_string(undo.later.size()));
  // Written in full, with nothing before it; each turn after it is a change of the one just
  // written, so the sequence of blocks is part of the format.
  out.turn_start(kKeptBlock, match.start, nullptr);
  const TurnStart* before = &match.start;
  const auto write = [&](std::string_view block, const TurnStart& start) {
    out.turn_start(block, start, before);
    before = &start;
  };
  for (const TurnStart& start : undo.earlier) write(kEarlierBlock, start);
  if (undo.current) write(kCurrentBlock, *undo.current);
  for (const TurnStart& start : undo.later) write(kLaterBlock, start);
  return storage::write_record(kKind, out.lines());
}

std::optional<KeptMatch> read_kept_match(const engine::World& world, std::string_view text,
                                         std::string& error) {
  // The reader keeps the first reason it is given, so one left over from an earlier call would
  // hide the new one.
  error.clear();
  const std::optional<std::vector<Line>> lines =
      storage::read_record(text, kKind, kMaxLines, error);
  if (!lines) return std::nullopt;
  Reader in(world, *lines, error);
  KeptMatch kept;
  const std::optional<std::string_view> screen = in.take("screen");
  const MatchScreen* kind = screen ? match_screen(*screen) : nullptr;
  // Also reached when the "screen" line is missing; the reason take() gave then stands.
  if (!kind) return in.fail("it names no match screen");
  kept.screen = *screen;
  std::set<std::string> seen;
  while (in.at("setting")) {
    Line setting;
    if (!in.setting(*in.take("setting"), seen, setting)) return std::nullopt;
    kept.settings.push_back(std::move(setting));
  }
  // All 21 names must be there. Their order is free.
  if (seen.size() != std::size(kKeptSettings)) return in.fail("it lacks a setting it keeps");
  // These four lines are read one after another and checked together below; if one fails, the
  // reason of the first failure is kept. undo_steps is the only range among them that reaches
  // below zero, to -1.
  const auto steps = in.numbers<1>("played", {{{0, 1'000'000'000}}});
  const auto help = in.numbers<2>("help", {{{0, 1}, {0, 1}}});
  const auto undo_steps = in.numbers<1>("undo_steps", {{{-1, 1'000'000'000}}});
  const auto turns = in.numbers<3>("turns", {{{0, kMaxTurnStarts}, {0, 1}, {0, kMaxTurnStarts}}});
  if (!steps || !help || !undo_steps || !turns) return std::nullopt;
  kept.steps = (*steps)[0];
  kept.help = {(*help)[0] != 0, (*help)[1] != 0};
  kept.undo.current_steps = (*undo_steps)[0];
  std::optional<TurnStart> start = in.turn_start(kKeptBlock, *kind, TurnStart{}, true);
  if (!start) return std::nullopt;
  kept.start = std::move(*start);
  const TurnStart* before = &kept.start;
  // `before` is captured by reference, so each call builds on the turn read last.
  const auto read = [&](std::string_view block) -> std::optional<TurnStart> {
    return in.turn_start(block, *kind, *before, false);
  };
  // The ranges above bound these counts, so a file cannot ask for room for more than 2,000 turns
  // in either list.
  kept.undo.earlier.reserve(static_cast<size_t>((*turns)[0]));
  kept.undo.later.reserve(static_cast<size_t>((*turns)[2]));
  for (long i = 0; i < (*turns)[0]; ++i) {
    std::optional<TurnStart> t = read(kEarlierBlock);
    if (!t) return std::nullopt;
    // Set again after each insertion, to the element where it now lies in the vector.
    before = &kept.undo.earlier.emplace_back(std::move(*t));
  }
  if ((*turns)[1] != 0) {
    std::optional<TurnStart> t = read(kCurrentBlock);
    if (!t) return std::nullopt;
    kept.undo.current = std::move(*t);
    before = &*kept.undo.current;
  }
  for (long i = 0; i < (*turns)[2]; ++i) {
    std::optional<TurnStart> t = read(kLaterBlock);
    if (!t) return std::nullopt;
    before = &kept.undo.later.emplace_back(std::move(*t));
  }
  // Lines left over mean that the counts and the blocks disagree, so the whole text is refused.
  if (!in.at_end()) return in.fail("it goes on after its last turn");
  return kept;
}

void keep_match(engine::World& world) {
  Globals& g = common::globals(world);
  // With remember at 0 nothing is written, and a text kept earlier is left as it is.
  if (!g.store || g.remember == 0) return;
  const std::optional<KeptMatch> kept = keep_of(world);
  if (!kept) return;
  const std::string text = kept_match_text(*kept);
  // The copy in the globals follows only a successful write, so after a failed one it still holds
  // the text from before.
  if (g.store->write(Place::data, kMatchFile, text)) g.kept_match = text;
}

void load_kept_match(engine::World& world) {
  Globals& g = common::globals(world);
  // Emptied first, so that a missing or refused file leaves nothing to continue.
  g.kept_match.clear();
  if (!g.store || g.remember == 0) return;
  const std::optional<std::string> text = g.store->read(Place::data, kMatchFile, kMaxFileBytes);
  if (!text) return;
  std::string error;
  // The match read here is thrown away; the call only makes sure that the text is worth offering.
  if (!read_kept_match(world, *text, error)) return refuse(g, error);
  g.kept_match = *text;
}

bool has_kept_match(const engine::World& world) {
  const Globals& g = common::globals(world);
  return g.remember != 0 && !g.kept_match.empty();
}

void continue_kept_match(engine::World& world) {
  Globals& g = common::globals(world);
  std::string error;
  const std::optional<KeptMatch> kept = read_kept_match(world, g.kept_match, error);
  if (!kept) {
    // With the text gone has_kept_match turns false, so the same refused match is not offered
    // again.
    g.kept_match.clear();
    return refuse(g, error);
  }
  // Before the change of screen, because the match is started with these settings. Each has
  // already been accepted once on the reader's copy of the globals.
  for (const Line& setting : kept->settings) g.set(world, setting.name, setting.value);
  g.resume_pending = true;
  world.goto_screen(kept->screen);
}

void resume_pending_match(engine::World& world, Controller& controller) {
  Globals& g = common::globals(world);
  if (!g.resume_pending) return;
  // Lowered before anything can fail, so that one request resumes at most one match and the next
  // one starts afresh.
  g.resume_pending = false;
  std::string error;
  std::optional<KeptMatch> kept = read_kept_match(world, g.kept_match, error);
  if (kept && kept->screen != world.screen()) error = "it is not a match of this screen";
  // resume() has the last word and may still say no. It is asked only when the text was read and
  // belongs to this screen; the undo history is moved into it.
  if (kept && error.empty() &&
      controller.resume(kept->start, kept->steps, std::move(kept->undo), kept->help))
    return;
  g.kept_match.clear();
  // With a match read for the right screen error is empty, so the refusal came from resume() and
  // gets a reason of its own.
  refuse(g, error.empty() ? "its match cannot go on from where it was kept" : error);
}

void forget_kept_match(engine::World& world) {
  Globals& g = common::globals(world);
  // Done whatever `remember` says: the text goes even without a store, and the file goes whenever
  // there is one.
  g.kept_match.clear();
  if (g.store) g.store->remove(Place::data, kMatchFile);
}

}  // namespace match
