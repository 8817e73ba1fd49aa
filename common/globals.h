#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/number.h"
#include "engine/types.h"
#include "engine/world.h"

namespace common {

using engine::EntityId;
using engine::Fraction;

// Row-first board tables, indexed 1 to 8 (index 0 unused).
template <class T>
using BoardTable = std::array<std::array<T, 9>, 9>;

// Every program-wide value of the game, by the names the automation uses. Start-up gives
// them their defaults; match and tutorial screens reset their own when entered.
struct Globals final : engine::GlobalStore {
  // The board and the shared match flags.
  BoardTable<int> grid{};
  BoardTable<EntityId> tile{};
  int turn = 0;
  int touch_move = 0;
  int moves = 0;
  int paused = 0;
  EntityId chip = engine::kNoEntity;
  int s_fx = -1, s_fx1 = -1;        // particle systems
  int chip_fx = -1, chip_fx1 = -1;  // particle kinds

  // Numbered match.
  int first_num = 0, first_num1 = 0;
  int second_num = 0, second_num1 = 0;
  int operator_use = 0;
  Fraction p1_score, p2_score;
  int p1_chip_eaten = 0, p2_chip_eaten = 0;
  std::string str_name, str_from, str_to;
  int no_of_moves = 0;
  std::vector<std::string> blue_history;  // line k at index k - 1
  int time = 0;
  int minute = 0, second = 0;

  // Numbered match against the computer.
  int difficulty = 0;  // 1 easy, 2 medium, 3 hard
  // 1: its chosen move is a capture; in a lesson, the learner has captured.
  int eat = 0;
  EntityId multiple_eating_id = engine::kNoEntity;  // its chip that captured last

  // Options, themes and the rest of start-up's table.
  int timer = 0;
  int chip_mode = 0;
  int operator_mode = 0;
  int timerr = 0;
  int achips1 = 0, achips2 = 0;
  int chips1 = 0, chips1_dama = 0, chips2 = 0, chips2_dama = 0;
  int aboard = 0, board = 0;
  int asidebar = 0, sidebar = 0;
  int snd = 0;
  int music = 0;
  Fraction score1, score2, score3, score4, score5;
  Fraction newscore;
  int chip_color1 = 0, chip_color2 = 0;
  // Picture ids of the classic sides' chips, crowned chips, plain and capture lights.
  int dama_chip1 = 0, dama_chip1_dama = 0, dama_light1 = 0, dama_light_eat1 = 0;
  int dama_chip2 = 0, dama_chip2_dama = 0, dama_light2 = 0, dama_light_eat2 = 0;
  int dama_restrict_eat = 0, dama_eat = 0;
  int tutorial_numbrel = 0;
  int chip1_tuts = 0, chip1_dama_tuts = 0, chip2_tuts = 0, chip2a_tuts = 0;
  int light1_tuts = 0, light2_tuts = 0;
  int can_move = 0;
  int x_end = 0, y_end = 0;  // where the learner's chip is to slide

  // Not a global of the automation: the controller of the match on screen, for its pieces.
  EntityId match_controller = engine::kNoEntity;

  void dump(nlohmann::json& out) const override;
  bool set(std::string_view name, std::string_view value) override;
};

// The top five winning scores of the single-player numbered match, best first.
inline constexpr Fraction Globals::*kTopFive[] = {
    &Globals::score1, &Globals::score2, &Globals::score3, &Globals::score4, &Globals::score5};

Globals& globals(engine::World& world);
const Globals& globals(const engine::World& world);

}  // namespace common
