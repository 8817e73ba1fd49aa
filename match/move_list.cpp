/*
 * Shows the match's turns as a scrolling list in a panel with two scroll buttons. The controller's
 * record is written out as numbered lines, those are cut into rows that fit the panel, and drawing
 * takes a window of rows starting at `first_`. `lines()` is where that refresh happens, so
 * scrolling, marking and drawing call it before they touch the rows. The buttons hold no panel
 * pointer: they look the panel up at each press, and do nothing when it is closed.
 */
#include "match/move_list.h"

#include <algorithm>
#include <string_view>

#include "common/fonts.h"
#include "common/table_button.h"
#include "engine/canvas.h"
#include "engine/utf8.h"
#include "match/controller.h"

namespace match {
namespace {

constexpr int kPanelDepth = -15;  // over the sidebar and the cues, under the turn banners
constexpr float kMargin = 12, kLineHeight = 20;
constexpr double kScrollButtonInset = 19;  // from the panel's right edge and its top or bottom
constexpr float kScrollButtonGap = 4;      // between the rows' ends and the scroll buttons
constexpr engine::Font kFont = engine::Font::font2_13;

// How wide the face draws a character of the list, in ems, rounded up: the figures and the
// notation's marks at their own widths, the rest (the arrow, the plus) as the widest.
float ems_of(char c) {
  if (c >= '0' && c <= '9') return 0.64F;
  switch (c) {
    case ' ':
    case ',':
    case '.':
      return 0.32F;
    case '-':
    case '/':
      return 0.37F;
    case 'x':
      return 0.6F;
    case '{':
    case '}':
      return 0.64F;
    default:
      return 0.84F;
  }
}

// Steps by whole UTF-8 characters; the `max` with 1 keeps the loop moving when `utf8_sequence`
// gives 0. A multi-byte character counts as the widest, 0.84. So "12. " is 0.64 + 0.64 + 0.32 +
// 0.32 = 1.92 ems, times the face's pixel size.
float width_of(std::string_view text) {
  float ems = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t bytes = std::max<size_t>(1, engine::utf8_sequence(text, at));
    ems += bytes > 1 ? ems_of('\0') : ems_of(text[at]);
    at += bytes;
  }
  return ems * static_cast<float>(common::face(kFont).pixel_size);
}

// Where `text`'s first row ends, at most `room` wide: after a space (which is dropped) or a
// capture's x, as late as fits, else after as many characters as fit. The rest starts at
// `.second`.
std::pair<size_t, size_t> row_end(std::string_view text, float room) {
  // {0, 0} stands for no break found, since a real break lies at 1 or later. In "ab cd" the space
  // gives {2, 3}, so the next row starts at "cd"; in "9x12" the x gives {2, 2} and nothing is
  // dropped.
  std::pair<size_t, size_t> end{0, 0};
  for (size_t at = 1; at < text.size(); ++at) {
    if (width_of(text.substr(0, at)) > room) break;
    if (text[at] == ' ') end = {at, at + 1};
    if (text[at - 1] == 'x') end = {at, at};
  }
  if (end.first > 0) return end;
  // Starts past the first character even if that alone is wider than `room`, so the row is not
  // empty and the caller's remaining text gets shorter.
  size_t at = engine::utf8_sequence(text, 0);
  while (at < text.size() && width_of(text.substr(0, at + 1)) <= room) ++at;
  while (at < text.size() && engine::utf8_sequence(text, at) == 0) ++at;  // not mid-character
  return {at, at};
}

// Where each game's panel stands: over the numbered sidebar's log, over the classic right
// sidebar below its pause button.
struct PanelPlace {
  double x, y;
  const char* picture;
};
constexpr PanelPlace kNumberedPlace{635, 218, "move_list_panel"};
constexpr PanelPlace kClassicPlace{702, 261, "move_list_panel_tall"};

// With no match controller in the world the numbered place is used.
const PanelPlace& place_of(const engine::World& world) {
  const Controller* controller =
      dynamic_cast<const Controller*>(world.get(common::globals(world).match_controller));
  const bool classic = controller && controller->position().game == board::Game::classic;
  return classic ? kClassicPlace : kNumberedPlace;
}

MoveListPanel* panel_of(engine::World& world) {
  return world.first_as<MoveListPanel>(kMoveListPanel);
}

void toggle(engine::World& world) {
  if (panel_of(world))
    close_move_list(world);
  else
    open_move_list(world);
}

void scroll_up(engine::World& world) {
  if (MoveListPanel* panel = panel_of(world)) panel->scroll(-1);
}
void scroll_down(engine::World& world) {
  if (MoveListPanel* panel = panel_of(world)) panel->scroll(1);
}

const common::ButtonDef kButtons[] = {
    {.type = kMoveList, .action = toggle},
    {.type = kMoveListUp, .action = scroll_up, .clicks = false},
    {.type = kMoveListDown, .action = scroll_down, .clicks = false},
};

}  // namespace

// Rewrites the lines when the controller's record differs from the one they were made from;
// otherwise, or with no controller, the lines stay as they are. The rows have to be cut before
// `last_first()`, which counts them.
const std::vector<std::string>& MoveListPanel::lines() {
  const Controller* controller =
      dynamic_cast<const Controller*>(world().get(common::globals(world()).match_controller));
  if (!controller || controller->record() == shown_) return lines_;
  shown_ = controller->record();
  lines_ = board::write_record(shown_);
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = std::to_string(i + 1) + ". " + lines_[i];
  cut_into_rows();
  if (follows_latest_) first_ = last_first();
  // A record can also get shorter, as after an undo; this keeps a scrolled-back panel from
  // starting past its last full view.
  first_ = std::min(first_, last_first());
  return lines_;
}

int MoveListPanel::rows() {
  lines();
  return static_cast<int>(rows_.size());
}

// Every row ends short of the scroll buttons, whichever rows stand beside them; a line's later
// rows stand under its text, past its number.
void MoveListPanel::cut_into_rows() {
  const engine::Picture& p = world().pictures()[picture];
  const engine::Picture& button = world().pictures()[world().picture(kMoveListUp.name())];
  // The inset runs to the button's centre, so half the button goes off too. A panel 200 wide with
  // a button 20 wide would leave 200 - 19 - 10 - 12 - 4 = 155 for text.
  const float width = static_cast<float>(p.width - kScrollButtonInset - button.width / 2.0) -
                      kMargin - kScrollButtonGap;
  rows_.clear();
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view rest = lines_[i];
    // The line's number with its dot and space, as `lines()` put it in front: "12. " for the
    // twelfth turn.
    const float indent = width_of(rest.substr(0, rest.find(' ') + 1));
    // The first row has the full width and no indent. Later rows give up the indent from their
    // room as well, so both kinds end at the same right limit.
    for (float room = width, at = 0;; room = width - indent, at = indent) {
      const std::pair<size_t, size_t> end =
          width_of(rest) <= room ? std::pair{rest.size(), rest.size()} : row_end(rest, room);
      rows_.push_back({static_cast<int>(i), std::string(rest.substr(0, end.first)), at});
      rest = rest.substr(end.second);
      if (rest.empty()) break;
    }
  }
}

// Rows that fit whole: a panel 200 high without a footer gives (200 - 24) / 20 = 8.8, cut down to
// 8.
int MoveListPanel::lines_shown() const {
  const engine::Picture& p = world().pictures()[picture];
  return static_cast<int>((static_cast<float>(p.height - footer_) - 2 * kMargin) / kLineHeight);
}

// The furthest `first_` may go: 12 rows with room for 8 give 4, and a list that fits gives 0.
int MoveListPanel::last_first() {
  return std::max(0, static_cast<int>(rows_.size()) - lines_shown());
}

// Refreshes first, so that the clamp works on the current rows. A list that fits whole counts as
// being at its end, and so goes on following the latest line.
void MoveListPanel::scroll(int by) {
  lines();
  first_ = std::clamp(first_ + by, 0, last_first());
  follows_latest_ = first_ == last_first();
}

// The mark is kept even when no row belongs to `index`; then, as with -1, the view stays where it
// was. A line's rows stand together in `rows_`, so the first row of another line ends the run.
void MoveListPanel::mark(int index) {
  lines();
  marked_ = index;
  if (index < 0) return;
  const auto first_row =
      std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.line == index; });
  if (first_row == rows_.end()) return;
  const auto last_row =
      std::find_if(first_row, rows_.end(), [&](const Row& row) { return row.line != index; });
  const int top = static_cast<int>(first_row - rows_.begin());
  const int bottom = static_cast<int>(last_row - rows_.begin()) - 1;
  // With 8 rows shown from row 0, a line on rows 8 and 9 moves `first_` to 9 - 8 + 1 = 2. The top
  // is checked last, so a line taller than the panel shows its beginning.
  if (bottom >= first_ + lines_shown()) first_ = bottom - lines_shown() + 1;
  if (top < first_) first_ = top;
  follows_latest_ = first_ == last_first();
}

void MoveListPanel::on_draw(engine::Canvas& canvas) {
  constexpr engine::Rgb kLineColour = 0xF6EFE2, kMarkedColour = 0xF2C94C;
  canvas.sprite(picture, frame, static_cast<float>(x), static_cast<float>(y));
  const engine::Picture& p = world().pictures()[picture];
  const float left = static_cast<float>(x - p.width / 2.0) + kMargin;
  const float top = static_cast<float>(y - p.height / 2.0) + kMargin;
  // Has to come before the window is worked out, as a refresh can change both `rows_` and
  // `first_`.
  lines();
  const int end = std::min(static_cast<int>(rows_.size()), first_ + lines_shown());
  for (int i = first_; i < end; ++i) {
    const Row& row = rows_[static_cast<size_t>(i)];
    canvas.text(kFont, row.text, left + row.indent,
                top + kLineHeight * static_cast<float>(i - first_),
                row.line == marked_ ? kMarkedColour : kLineColour, engine::Align::left);
  }
}

void MoveListPanel::fields(engine::Fields& out) const {
  out.number("first_shown", first_);
  out.number("marked", marked_);
}

double MoveListPanel::bottom() const { return y + world().pictures()[picture].height / 2.0; }

// Closes an open panel first, so there is one panel with one pair of buttons. The picture is set
// before its size is read, because the two games' panels may differ in size and the buttons are
// placed from its edges.
MoveListPanel& open_move_list(engine::World& world, double footer) {
  close_move_list(world);
  const PanelPlace& place = place_of(world);
  auto& panel = world.create_as<MoveListPanel>(kMoveListPanel, place.x, place.y);
  panel.picture = world.picture(place.picture);
  panel.footer_ = footer;
  const engine::Picture& p = world.pictures()[panel.picture];
  const double right = place.x + p.width / 2.0 - kScrollButtonInset;
  world.create(kMoveListUp, right, place.y - p.height / 2.0 + kScrollButtonInset);
  // Raised by the footer, like the lower limit of the rows in `lines_shown()`.
  world.create(kMoveListDown, right, place.y + p.height / 2.0 - footer - kScrollButtonInset);
  return panel;
}

// Also runs with nothing open, since `open_move_list` calls it each time.
void close_move_list(engine::World& world) {
  for (engine::TypeName type : {kMoveListPanel, kMoveListUp, kMoveListDown})
    world.destroy_all(type);
}

void register_move_list(engine::World& world) {
  // One step off the panel's depth, so that the buttons and the panel they stand on do not share
  // one.
  common::add_buttons(world, kButtons, kPanelDepth - 1);
  world.add_type<MoveListPanel>(kMoveListPanel, "move_list_panel", kPanelDepth);
}

}  // namespace match
