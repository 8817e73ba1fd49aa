#include "board/cursor.h"

#include <algorithm>

#include "board/board.h"
#include "board/notation.h"
#include "board/position.h"
#include "common/focus.h"
#include "common/globals.h"
#include "engine/text.h"

namespace board {
namespace {

// Over the chips and lights, under the cues, banners and dialogs.
constexpr int kCursorDepth = 30;
constexpr engine::Rgb kWordsColour = 0xF6EFE2;
constexpr double kLineSpacing = 15;

class BoardCursor : public engine::Entity {
 public:
  const CursorRules* rules = nullptr;
  Place at{1, 1};
  bool shown = false;

  void stand() {
    const engine::Entity& s = square(world(), at.column, at.row);
    x = s.x;
    y = s.y;
  }

  void on_draw(engine::Canvas& canvas) override {
    words_.clear();
    if (!shown || !rules) return;
    draw_self(canvas);
    const CursorWords said = rules->words(world(), at);
    words_ = said.text;
    const WordsPlace& p = said.place;
    double top = p.top;
    for (const std::string& line : word_lines(words_, p.line_chars, p.lines)) {
      canvas.text(engine::Font::font0_13, line, static_cast<float>(p.x), static_cast<float>(top),
                  kWordsColour);
      top += kLineSpacing;
    }
  }

  void fields(engine::Fields& out) const override {
    out.number("x_id", at.column);
    out.number("y_id", at.row);
    out.number("shown", shown ? 1 : 0);
    out.text("words", words_);
  }

 private:
  std::string words_;  // as drawn in the last frame
};

BoardCursor& cursor(engine::World& world) {
  if (auto* there = world.first_as<BoardCursor>(kBoardCursor)) return *there;
  return world.create_as<BoardCursor>(kBoardCursor, 0, 0);
}

std::optional<Place> step_of(common::Key key) {
  switch (key) {
    case common::Key::left:
      return Place{-1, 0};
    case common::Key::right:
      return Place{1, 0};
    case common::Key::up:
      return Place{0, 1};  // rows count from the bottom
    case common::Key::down:
      return Place{0, -1};
    default:
      return std::nullopt;
  }
}

void move_cursor(engine::World& world, Place step, const CursorRules& rules) {
  BoardCursor& c = cursor(world);
  c.rules = &rules;
  if (c.shown) {
    c.at.column = std::clamp(c.at.column + step.column, 1, kColumns);
    c.at.row = std::clamp(c.at.row + step.row, 1, kRows);
  } else {
    c.at = rules.start(world);
    c.shown = true;
  }
  c.stand();
  common::hide_focus(world);
}

void press_square(engine::World& world, const BoardCursor& c) {
  const engine::Entity& s = square(world, c.at.column, c.at.row);
  if (world.frame() - s.created_in_frame() < common::kFocusGuardFrames) return;
  world.queue_press(s.x, s.y);
  world.queue_release(s.x, s.y);
}

// Where a line of at most `line.size() - 1` characters ends: at the last space after a comma or
// colon, between two steps, else at the last space, else at the width.
std::size_t break_before(std::string_view line) {
  std::size_t any_space = std::string_view::npos;
  for (std::size_t i = line.size(); i-- > 1;) {
    if (line[i] != ' ') continue;
    if (line[i - 1] == ',' || line[i - 1] == ':') return i;
    if (any_space == std::string_view::npos) any_space = i;
  }
  return any_space != std::string_view::npos ? any_space : line.size() - 1;
}

}  // namespace

void register_cursor(engine::World& world) {
  world.add_type<BoardCursor>(kBoardCursor, "board_cursor", kCursorDepth);
}

bool cursor_key(engine::World& world, const common::KeyPress& press, const CursorRules& rules) {
  if (world.count(kGrid) == 0) return false;
  if (const std::optional<Place> step = step_of(press.key)) {
    move_cursor(world, *step, rules);
    return true;
  }
  if (press.key != common::Key::enter && press.key != common::Key::space) return false;
  const auto* c = world.first_as<BoardCursor>(kBoardCursor);
  if (!c || !c->shown) return false;
  press_square(world, *c);
  return true;
}

void hide_cursor(engine::World& world) {
  if (auto* c = world.first_as<BoardCursor>(kBoardCursor)) c->shown = false;
}

std::optional<Place> place_of(const engine::World& world, const engine::Entity& piece) {
  const common::Globals& g = common::globals(world);
  for (int row = 1; row <= kRows; ++row)
    for (int column = 1; column <= kColumns; ++column) {
      const engine::Entity* s = world.get(g.tile[row][column]);
      if (s && s->x == piece.x && s->y == piece.y) return Place{column, row};
    }
  return std::nullopt;
}

std::string square_name(Place square) {
  const int number = square_number(square_at(square.column, square.row));
  return number ? std::to_string(number) : std::string();
}

std::string square_words(Place square) {
  const std::string name = square_name(square);
  return name.empty() ? name : engine::fill(engine::tr("square {square}"), "square", name);
}

std::string chip_words(const ChipWords& chip, std::span<const StepWords> steps) {
  using engine::fill;
  using engine::tr;
  std::string_view pattern;
  if (chip.number)
    pattern = chip.crowned ? tr("{owner} crowned chip {number} on {square}")
                           : tr("{owner} chip {number} on {square}");
  else
    pattern =
        chip.crowned ? tr("{owner} crowned chip on {square}") : tr("{owner} chip on {square}");
  std::string text =
      fill(fill(fill(pattern, "owner", chip.owner), "number", std::to_string(chip.number)),
           "square", square_name(chip.square));
  const char* joint = ": ";
  for (const StepWords& s : steps) {
    text += joint;
    text += s.taken ? fill(fill(tr("captures {taken} to {square}"), "taken", square_name(*s.taken)),
                           "square", square_name(s.to))
                    : fill(tr("to {square}"), "square", square_name(s.to));
    joint = ", ";
  }
  return text;
}

std::vector<std::string> word_lines(std::string_view text, int line_chars, int lines) {
  std::vector<std::string> out;
  const auto width = static_cast<std::size_t>(std::max(line_chars, 2));
  while (!text.empty() && static_cast<int>(out.size()) < lines) {
    if (text.size() <= width) {
      out.emplace_back(text);
      return out;
    }
    const std::size_t cut = break_before(text.substr(0, width + 1));
    out.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty() && !out.empty()) {
    std::string& last = out.back();
    if (last.size() + 1 > width) last.resize(width - 1);
    last += "\u2026";
  }
  return out;
}

}  // namespace board
