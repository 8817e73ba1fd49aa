#include "match/move_list.h"

#include <algorithm>

#include "common/table_button.h"
#include "engine/canvas.h"
#include "match/controller.h"

namespace match {
namespace {

constexpr int kPanelDepth = -15;  // over the sidebar and the cues, under the turn banners
constexpr float kMargin = 12, kLineHeight = 20;
constexpr double kScrollButtonInset = 19;  // from the panel's right edge and its top or bottom

// Where each game's panel stands: over the numbered sidebar's log, over the classic right
// sidebar below its pause button.
struct PanelPlace {
  double x, y;
  const char* picture;
};
constexpr PanelPlace kNumberedPlace{635, 218, "move_list_panel"};
constexpr PanelPlace kClassicPlace{702, 261, "move_list_panel_tall"};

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

const std::vector<std::string>& MoveListPanel::lines() {
  const Controller* controller =
      dynamic_cast<const Controller*>(world().get(common::globals(world()).match_controller));
  if (!controller || controller->record() == shown_) return lines_;
  shown_ = controller->record();
  lines_ = board::write_record(shown_);
  for (size_t i = 0; i < lines_.size(); ++i) lines_[i] = std::to_string(i + 1) + ". " + lines_[i];
  if (follows_latest_) first_ = last_first();
  first_ = std::min(first_, last_first());
  return lines_;
}

int MoveListPanel::lines_shown() const {
  const engine::Picture& p = world().pictures()[picture];
  return static_cast<int>((static_cast<float>(p.height - footer_) - 2 * kMargin) / kLineHeight);
}

int MoveListPanel::last_first() {
  return std::max(0, static_cast<int>(lines_.size()) - lines_shown());
}

void MoveListPanel::scroll(int by) {
  lines();
  first_ = std::clamp(first_ + by, 0, last_first());
  follows_latest_ = first_ == last_first();
}

void MoveListPanel::mark(int index) {
  lines();
  marked_ = index;
  if (index < 0) return;
  if (index < first_) first_ = index;
  if (index >= first_ + lines_shown()) first_ = index - lines_shown() + 1;
  follows_latest_ = first_ == last_first();
}

void MoveListPanel::on_draw(engine::Canvas& canvas) {
  constexpr engine::Rgb kLineColour = 0xF6EFE2, kMarkedColour = 0xF2C94C;
  canvas.sprite(picture, frame, static_cast<float>(x), static_cast<float>(y));
  const engine::Picture& p = world().pictures()[picture];
  const float left = static_cast<float>(x - p.width / 2.0) + kMargin;
  const float top = static_cast<float>(y - p.height / 2.0) + kMargin;
  const std::vector<std::string>& all = lines();
  const int end = std::min(static_cast<int>(all.size()), first_ + lines_shown());
  for (int i = first_; i < end; ++i)
    canvas.text(engine::Font::font2_13, all[static_cast<size_t>(i)], left,
                top + kLineHeight * static_cast<float>(i - first_),
                i == marked_ ? kMarkedColour : kLineColour, engine::Align::left);
}

void MoveListPanel::fields(engine::Fields& out) const {
  out.number("first_shown", first_);
  out.number("marked", marked_);
}

double MoveListPanel::bottom() const { return y + world().pictures()[picture].height / 2.0; }

MoveListPanel& open_move_list(engine::World& world, double footer) {
  close_move_list(world);
  const PanelPlace& place = place_of(world);
  auto& panel = world.create_as<MoveListPanel>(kMoveListPanel, place.x, place.y);
  panel.picture = world.picture(place.picture);
  panel.footer_ = footer;
  const engine::Picture& p = world.pictures()[panel.picture];
  const double right = place.x + p.width / 2.0 - kScrollButtonInset;
  world.create(kMoveListUp, right, place.y - p.height / 2.0 + kScrollButtonInset);
  world.create(kMoveListDown, right, place.y + p.height / 2.0 - footer - kScrollButtonInset);
  return panel;
}

void close_move_list(engine::World& world) {
  for (engine::TypeName type : {kMoveListPanel, kMoveListUp, kMoveListDown})
    world.destroy_all(type);
}

void register_move_list(engine::World& world) {
  common::add_buttons(world, kButtons, kPanelDepth - 1);
  world.add_type<MoveListPanel>(kMoveListPanel, "move_list_panel", kPanelDepth);
}

}  // namespace match
