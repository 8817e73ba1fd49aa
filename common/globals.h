#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/number.h"
#include "engine/types.h"
#include "engine/world.h"
#include "storage/store.h"

namespace common {

using engine::EntityId;
using engine::Fraction;

// Row-first board tables, indexed 1 to 8 (index 0 unused).
template <class T>
using BoardTable = std::array<std::array<T, 9>, 9>;

// Every program-wide value of the game; the table in globals.cpp gives each the name the
// automation reads and writes. Start-up gives them their defaults; match and tutorial screens
// reset their own when entered.
struct Globals final : engine::GlobalStore {
  // The board and the shared match flags.
  BoardTable<int> grid{};
  BoardTable<EntityId> tile{};
  int turn = 0;
  int touch_move = 0;
  int moves = 0;
  int paused = 0;
  EntityId chip = engine::kNoEntity;
  // Each side's removal effect: its particle system and particle kind.
  int p1_effect_system = -1, p2_effect_system = -1;
  int p1_particle_kind = -1, p2_particle_kind = -1;

  // Numbered match.
  // Each side's chip selected last and the chip it took last, by number; the sign code of the
  // last capture's landing square.
  int p1_mover_number = 0, p2_mover_number = 0;
  int p1_taken_number = 0, p2_taken_number = 0;
  int capture_sign = 0;
  Fraction p1_score, p2_score;
  int p1_chips_lost = 0, p2_chips_lost = 0;
  std::string log_mover, log_from, log_to;  // the pieces of the move-log line being made
  int no_of_moves = 0;
  std::vector<std::string> blue_history;  // line k at index k - 1
  int turn_clock = 0;                     // seconds left of the two-player turn
  int minute = 0, second = 0;

  // Numbered match against the computer.
  int difficulty = 0;  // 1 easy, 2 medium, 3 hard, 4 expert
  int dama_level = 0;  // the classic computer: 0 the built-in one, 1 expert
  // 1 while the step under way is a capture: the computer's chosen move, or in a lesson the
  // learner's.
  int capturing = 0;
  EntityId bot_capturing_chip = engine::kNoEntity;  // its chip that captured last

  // Options, themes and the rest of start-up's table.
  int turn_time = 0;  // the two-player turn length chosen on the options screen
  int chip_mode = 0;
  int operator_mode = 0;
  int single_turn_clock = 0;  // seconds left of the turn against the computer
  // Theme choices (1 to 3 chip sets, 1 to 2 boards and sidebars) and the pictures in effect.
  int p1_chip_set_choice = 0, p2_chip_set_choice = 0;
  int p1_chip_picture = 0, p1_crowned_picture = 0, p2_chip_picture = 0, p2_crowned_picture = 0;
  int board_choice = 0, board_picture = 0;
  int sidebar_choice = 0, sidebar_picture = 0;
  int sound_on = 0;
  int music_on = 0;
  int clear_contrast = 0;  // the sides and lights told apart by pattern as well as colour
  Fraction score1, score2, score3, score4, score5;
  Fraction newscore;
  // Not globals of the automation: each top-five entry's level (`difficulty`, 0 for an empty
  // entry) and the day it was won (YYYY-MM-DD, empty for an empty entry), in the entries' order.
  std::array<int, 5> top_five_level{};
  std::array<std::string, 5> top_five_date{};
  // 1 while settings, scores and the match left are kept between runs.
  int remember = 0;
  // Not globals of the automation, kept beside them: the language chosen with the Language
  // button (empty until one is), and whether the command line named the run's language, which
  // then wins over the kept one.
  std::string language_choice;
  bool language_given = false;
  // Not globals of the automation: the window's size while not full screen, and whether it is
  // full screen, as the window last reported them (no size in a run without a window).
  struct WindowPlace {
    int width = 0, height = 0;
    bool full_screen = false;
    bool operator==(const WindowPlace&) const = default;
  };
  WindowPlace window;
  int chip_color1 = 0, chip_color2 = 0;
  // Picture ids of the classic sides' chips, crowned chips, plain and capture lights.
  int dama_chip1 = 0, dama_chip1_dama = 0, dama_light1 = 0, dama_capture_light1 = 0;
  int dama_chip2 = 0, dama_chip2_dama = 0, dama_light2 = 0, dama_capture_light2 = 0;
  // Classic: capture is compulsory this turn; some generator has shown a capture since the flag
  // was last lowered.
  int capture_compulsory = 0, capture_shown = 0;
  int tutorial_numbrel = 0;
  int chip1_tuts = 0, chip1_dama_tuts = 0, chip2_tuts = 0, chip2a_tuts = 0;
  int light1_tuts = 0, light2_tuts = 0;
  int can_move = 0;
  int x_end = 0, y_end = 0;  // where the learner's chip is to slide

  // Not a global of the automation: the controller of the match on screen, for its pieces.
  EntityId match_controller = engine::kNoEntity;

  // Not a global of the automation: where kept files go; none in a run that may keep nothing.
  storage::Store* store = nullptr;
  // Not globals of the automation: the kept match's file as read and found whole (empty for
  // none), and whether the next match screen goes on from it.
  std::string kept_match;
  bool resume_pending = false;

  // Not globals of the automation: the entity types each entity-id global may name. The layers
  // that register those types add them, so `set` refuses the id of anything else.
  struct EntityKinds {
    std::vector<engine::TypeId> chips;           // `chip`: a chip of a board or of a lesson
    std::vector<engine::TypeId> computer_chips;  // `multiple_eating_id`
  };
  EntityKinds entity_kinds;

  void dump(nlohmann::json& out) const override;
  bool set(const engine::World& world, std::string_view name, std::string_view value) override;
};

// The top five winning scores of the single-player numbered match, best first.
inline constexpr Fraction Globals::*kTopFive[] = {
    &Globals::score1, &Globals::score2, &Globals::score3, &Globals::score4, &Globals::score5};

Globals& globals(engine::World& world);
const Globals& globals(const engine::World& world);

}  // namespace common
