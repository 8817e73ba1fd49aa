#pragma once
#include <string_view>

#include "board/board.h"
#include "engine/number.h"
#include "game/globals.h"

namespace numbered {

// Everything in which the two sides of the numbered match differ.
struct Side {
  int code;     // occupancy code
  int turn;     // value of `global.turn` while this side is to move
  int far_row;  // where its men are crowned
  std::string_view chip_type, opposing_chip_type;
  std::string_view light_type, capture_light_type;
  std::string_view eat_picture;  // given to capture lights; empty: their type's own picture
  std::string_view sign_type;
  std::string_view letter;       // of its move-log lines
  std::string_view crown_field;  // the chip's crowned flag, by name
  int game::Globals::*man_picture;
  int game::Globals::*crown_picture;
  int game::Globals::*first_num;   // number of the chip it selected last
  int game::Globals::*second_num;  // number of the chip it captured last
  engine::Fraction game::Globals::*score;
  int game::Globals::*opponent_losses;
};

inline constexpr Side kBlue{.code = board::kFirstSide,
                            .turn = 1,
                            .far_row = 8,
                            .chip_type = "blue_chip",
                            .opposing_chip_type = "red_chip",
                            .light_type = "blue_light",
                            .capture_light_type = "blue_light",
                            .eat_picture = "spr_blue_light_eat",
                            .sign_type = "operator",
                            .letter = "B",
                            .crown_field = "is_dama",
                            .man_picture = &game::Globals::chips1,
                            .crown_picture = &game::Globals::chips1_dama,
                            .first_num = &game::Globals::first_num,
                            .second_num = &game::Globals::second_num,
                            .score = &game::Globals::p1_score,
                            .opponent_losses = &game::Globals::p2_chip_eaten};

inline constexpr Side kRed{.code = board::kSecondSide,
                           .turn = 0,
                           .far_row = 1,
                           .chip_type = "red_chip",
                           .opposing_chip_type = "blue_chip",
                           .light_type = "red_light",
                           .capture_light_type = "red_light",
                           .eat_picture = "spr_red_light_eat",
                           .sign_type = "operator",
                           .letter = "R",
                           .crown_field = "is_dama1",
                           .man_picture = &game::Globals::chips2,
                           .crown_picture = &game::Globals::chips2_dama,
                           .first_num = &game::Globals::first_num1,
                           .second_num = &game::Globals::second_num1,
                           .score = &game::Globals::p2_score,
                           .opponent_losses = &game::Globals::p1_chip_eaten};

inline const Side& side_of(int code) { return code == board::kFirstSide ? kBlue : kRed; }
inline const Side& side_to_move(int turn) { return turn == 1 ? kBlue : kRed; }

}  // namespace numbered
