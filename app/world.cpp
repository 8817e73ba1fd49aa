#include "app/world.h"

#include <stdexcept>

#include "assets/embedded.h"
#include "board/board.h"
#include "board/cursor.h"
#include "board/register.h"
#include "classic/register.h"
#include "common/focus.h"
#include "common/globals.h"
#include "common/keys.h"
#include "engine/text.h"
#include "frontend/kept.h"
#include "frontend/keys.h"
#include "frontend/register.h"
#include "match/controller.h"
#include "match/cursor_rules.h"
#include "match/register.h"
#include "match/results.h"
#include "numbered/register.h"
#include "opponent/pieces.h"
#include "tutorial/cursor_rules.h"
#include "tutorial/keys.h"
#include "tutorial/register.h"

namespace app {
namespace {

bool press_bound(engine::World& world, common::Key key) {
  return tutorial::on_key(world, key) || frontend::on_key(world, key);
}

const board::CursorRules& cursor_rules(engine::World& world) {
  return match::current_controller(world) ? match::kMatchCursor : tutorial::kLessonCursor;
}

// On a board the arrows move the board cursor and Enter and Space press its square while it is
// shown; elsewhere, and over a dialog, the arrows move the focus. Left and Right keep their own
// buttons (the turn time's) where they have them; Enter and Space go to a shown focus first.
void press_key(engine::World& world, std::string_view name) {
  const std::optional<common::KeyPress> press = common::read_key(name);
  if (!press) return;
  const bool sideways = press->key == common::Key::left || press->key == common::Key::right;
  if (sideways && press_bound(world, press->key)) return;
  const bool dialog_up = world.count(match::kWhite) > 0;
  if (!dialog_up && board::cursor_key(world, *press, cursor_rules(world))) return;
  board::hide_cursor(world);
  const bool arrows_move = dialog_up || world.count(board::kGrid) == 0;
  if (!common::focus_key(world, *press, arrows_move)) press_bound(world, press->key);
}

}  // namespace

void pointer_in_use(engine::World& world) {
  common::hide_focus(world);
  board::hide_cursor(world);
}

std::unique_ptr<engine::World> make_world() {
  const std::string_view table = assets::file("pictures.tsv");
  if (table.empty()) throw std::runtime_error("the picture table is missing");
  engine::use_art_texts(assets::file("art_texts.tsv"));
  auto world = std::make_unique<engine::World>(engine::PictureTable::parse(table));
  world->set_globals(std::make_unique<common::Globals>());
  world->set_key_handler(press_key);
  common::register_focus(*world);
  world->set_frame_end_handler(frontend::keep_changes);
  board::register_types(*world);
  numbered::register_types(*world);
  classic::register_types(*world);
  opponent::register_types(*world);
  match::register_types(*world);
  frontend::register_types(*world);
  frontend::add_screens(*world);
  tutorial::register_types(*world);
  tutorial::add_screens(*world);
  return world;
}

}  // namespace app
