#include "frontend/startup.h"

#include <utility>

#include "classic/colours.h"
#include "common/globals.h"
#include "frontend/kept.h"
#include "frontend/names.h"
#include "frontend/parts.h"
#include "frontend/theme.h"

namespace frontend {
namespace {

using common::Globals;

struct Default {
  int Globals::*global;
  int value;
};

// The program-wide defaults. The chip, board and sidebar picture ids are left to the theme
// mapping, which start-up applies to the default choices, and the classic colours to the first
// colour choice, so a classic match never draws unset pictures.
constexpr Default kDefaults[] = {
    {&Globals::turn_time, 60},         {&Globals::chip_mode, 1},
    {&Globals::operator_mode, 1},      {&Globals::single_turn_clock, 60},
    {&Globals::p1_chip_set_choice, 1}, {&Globals::p2_chip_set_choice, 1},
    {&Globals::board_choice, 1},       {&Globals::sidebar_choice, 1},
    {&Globals::sound_on, 1},           {&Globals::music_on, 1},
    {&Globals::capture_compulsory, 0}, {&Globals::capture_shown, 0},
    {&Globals::tutorial_numbrel, 1},   {&Globals::chip1_tuts, 75},
    {&Globals::chip1_dama_tuts, 76},   {&Globals::chip2_tuts, 84},
    {&Globals::chip2a_tuts, 84},       {&Globals::light1_tuts, 2},
    {&Globals::light2_tuts, 3},        {&Globals::can_move, 1},
    {&Globals::remember, 0},           {&Globals::clear_contrast, 0},
};

// The top five and the score being entered.
constexpr engine::Fraction Globals::*kScores[] = {&Globals::score1, &Globals::score2,
                                                  &Globals::score3, &Globals::score4,
                                                  &Globals::score5, &Globals::newscore};

constexpr int kSplashFrames = 30;

void set_defaults(Globals& g) {
  for (const Default& d : kDefaults) g.*d.global = d.value;
  for (auto score : kScores) g.*score = 0;
  g.top_five_level.fill(0);
  g.top_five_date.fill("");
}

// Sets the program up, starts the music for the whole run and opens the home screen half a
// second later, or does what the command line asked in its place.
class Splash : public engine::Entity {
 public:
  void on_create() override {
    Globals& g = common::globals(world());
    set_defaults(g);
    load_kept(world());
    world().random().reseed_from_clock();
    apply_theme(g);
    classic::choose_colours(world(), classic::ColourChoice::first);
    if (g.sound_on == 0) world().set_master_volume(0.f);
    if (g.music_on == 1) world().play_sound("snd_bgmusic", true);
    set_timer(0, kSplashFrames);
  }
  void on_timer(int /*index*/) override {
    if (!instead_of_home) return world().goto_screen("rm_home");
    instead_of_home(world());
  }

  std::function<void(engine::World&)> instead_of_home;
};

}  // namespace

void after_start_up(engine::World& world, std::function<void(engine::World&)> then) {
  if (auto* splash = world.first_as<Splash>(kSplashNull)) splash->instead_of_home = std::move(then);
}

void register_startup(engine::World& world) { world.add_type<Splash>(kSplashNull, "", 0); }

}  // namespace frontend
