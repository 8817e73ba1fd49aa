#include "frontend/buttons.h"
#include "frontend/register.h"
#include "game/install.h"

namespace frontend {
namespace {

// Every screen: its two backdrop layers and its entities in creation order.
const engine::ScreenDef kScreens[] = {
    {game::kStartScreen, "bg_splash", "", {{"splash_null", 0, 0}}},
    {"rm_home", "bg_home", "", {{"logo", kMidX, 170}, {"home_play", kMidX, 330}}},
    {"rm_menu", "bg_menu", "", {{"multiplayer", kMidX, 220}, {"end_game", kMidX, 390}}},
    {"rm_multi_choice",
     "bg_multi_choice",
     "",
     {{"classic", kMidX, 230}, {"customize", kMidX, 300}, {"back", 40, 40}}},
    {"rm_customize",
     "bg_customize",
     "",
     {{"values", 0, 0},
      {"decre", 340, 298},
      {"incre", 480, 298},
      {"chip_next", 365, 383},
      {"ope_next", 679, 383},
      {"start", kMidX, 450},
      {"back_customize", 40, 40}}},
    // The controller sets its backdrops from the theme.
    {"rm_game", "", "", {{"game_null", 0, 0}, {"pause_multi", 770, 28}}},
};

}  // namespace

void add_screens(engine::World& world) {
  for (const engine::ScreenDef& screen : kScreens) world.add_screen(screen);
}

}  // namespace frontend
