#pragma once
#include "board/board.h"
#include "board/side.h"
#include "common/globals.h"
#include "engine/type_name.h"

namespace classic {

inline constexpr engine::TypeName kBlackChip{"black_chip"};
inline constexpr engine::TypeName kWhiteChip{"white_chip"};
inline constexpr engine::TypeName kBlackLight{"black_light"};
inline constexpr engine::TypeName kWhiteLight{"white_light"};

using common::Globals;

// The picture globals the colour choice fills for one side.
struct Colours {
  int Globals::*chip, Globals::*crowned, Globals::*light, Globals::*capture_light;
};

// A classic side: the first side's or the second's place on the board, its own types and
// colours, and the count of opposing chips it has taken.
constexpr board::Side classic_side(bool first, engine::TypeName chip, engine::TypeName opposing,
                                   engine::TypeName light, Colours colours, int Globals::*taken) {
  return {.code = first ? board::kFirstSide : board::kSecondSide,
          .turn = first ? 1 : 0,
          .far_row = first ? 8 : 1,
          .chip_type = chip,
          .opposing_chip_type = opposing,
          .light_type = light,
          .capture_light_type = light,
          .light_picture = {.id = colours.light},
          .capture_light_picture = {.id = colours.capture_light},
          .man_picture = {.id = colours.chip},
          .crown_picture = {.id = colours.crowned},
          .crown_field = first ? "is_dama" : "is_dama1",
          .opponent_losses = taken};
}

// The two sides of the two-player classic match.
inline constexpr board::Side kBlack =
    classic_side(true, kBlackChip, kWhiteChip, kBlackLight,
                 {&Globals::dama_chip1, &Globals::dama_chip1_dama, &Globals::dama_light1,
                  &Globals::dama_capture_light1},
                 &Globals::p2_chips_lost);
inline constexpr board::Side kWhite =
    classic_side(false, kWhiteChip, kBlackChip, kWhiteLight,
                 {&Globals::dama_chip2, &Globals::dama_chip2_dama, &Globals::dama_light2,
                  &Globals::dama_capture_light2},
                 &Globals::p1_chips_lost);

}  // namespace classic
