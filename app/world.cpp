#include "app/world.h"

#include <stdexcept>

#include "assets/embedded.h"
#include "board/register.h"
#include "classic/register.h"
#include "common/globals.h"
#include "common/keys.h"
#include "frontend/keys.h"
#include "frontend/register.h"
#include "match/register.h"
#include "numbered/register.h"
#include "opponent/pieces.h"
#include "tutorial/keys.h"
#include "tutorial/register.h"

namespace app {
namespace {

void press_key(engine::World& world, std::string_view name) {
  const std::optional<common::KeyPress> press = common::read_key(name);
  if (press && !tutorial::on_key(world, press->key)) frontend::on_key(world, press->key);
}

}  // namespace

std::unique_ptr<engine::World> make_world() {
  const std::string_view table = assets::file("pictures.tsv");
  if (table.empty()) throw std::runtime_error("the picture table is missing");
  auto world = std::make_unique<engine::World>(engine::PictureTable::parse(table));
  world->set_globals(std::make_unique<common::Globals>());
  world->set_key_handler(press_key);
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
