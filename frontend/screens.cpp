#include "app/world.h"
#include "common/layout.h"
#include "frontend/names.h"
#include "frontend/register.h"
#include "match/dialogs.h"
#include "match/numbered_match.h"

namespace frontend {
namespace {

// Every screen: its two backdrop layers and its entities in creation order.
const engine::ScreenDef kScreens[] = {
    {kStartScreen, "bg_splash", "", {{kSplashNull, 0, 0}}},
    {"rm_home", "bg_home", "", {{kLogo, kMidX, 170}, {kHomePlay, kMidX, 330}}},
    {"rm_menu", "bg_menu", "", {{kMultiPlayer, kMidX, 220}, {kEndGame, kMidX, 390}}},
    {"rm_multi_choice",
     "bg_multi_choice",
     "",
     {{kClassic, kMidX, 230}, {kCustomize, kMidX, 300}, {kBack, 40, 40}}},
    {"rm_customize",
     "bg_customize",
     "",
     {{kValues, 0, 0},
      {kDecre, 340, 298},
      {kIncre, 480, 298},
      {kChipNext, 365, 383},
      {kOpeNext, 679, 383},
      {kStart, kMidX, 450},
      {kBackCustomize, 40, 40}}},
    // The controller sets its backdrops from the theme.
    {"rm_game", "", "", {{match::kGameNull, 0, 0}, {match::kPauseMulti, 770, 28}}},
};

}  // namespace

void add_screens(engine::World& world) {
  for (const engine::ScreenDef& screen : kScreens) world.add_screen(screen);
}

}  // namespace frontend
