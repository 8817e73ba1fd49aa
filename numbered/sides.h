/*
 * Holds what differs between the two sides, so that both share one chip class and one light class,
 * which read their turn, far row, types and counters from a record. The counters are pointers to
 * members of Globals: g.*rules().mover_number reaches the p1 or the p2 field without a branch.
 * Pieces are registered with the address of their record, which stays valid because the records
 * are constants at namespace scope.
 */
#pragma once
#include "board/board.h"
#include "board/side.h"
#include "common/globals.h"
#include "engine/type_name.h"

namespace numbered {

// The side records and register_pieces share these constants, so a type's name is changed here
// alone.
inline constexpr engine::TypeName kBlueChip{"blue_chip"};
inline constexpr engine::TypeName kRedChip{"red_chip"};
inline constexpr engine::TypeName kBlueLight{"blue_light"};
inline constexpr engine::TypeName kRedLight{"red_light"};
inline constexpr engine::TypeName kOperator{"operator"};

using common::Globals;

// The two sides of the two-player numbered match.
inline constexpr board::Side kBlue{.code = board::kFirstSide,
                                   .turn = 1,
                                   .far_row = 8,
                                   .chip_type = kBlueChip,
                                   .opposing_chip_type = kRedChip,
                                   .light_type = kBlueLight,
                                   .capture_light_type = kBlueLight,
                                   .capture_light_picture = {.name = "spr_blue_light_eat"},
                                   .man_picture = {.id = &Globals::p1_chip_picture},
                                   .crown_picture = {.id = &Globals::p1_crowned_picture},
                                   .crown_field = "is_dama",
                                   .letter = "B",
                                   .mover_number = &Globals::p1_mover_number,
                                   .taken_number = &Globals::p1_taken_number,
                                   .score = &Globals::p1_score,
                                   .opponent_losses = &Globals::p2_chips_lost};

// Runs against kBlue: its chips start on rows 6 to 8 and are crowned on row 1, and its
// opponent_losses is p1's count. As in kBlue, plain and capture lights are one type, so the count
// of light_type in may_select covers captures too. The initializers must keep the order in which
// Side declares its members.
inline constexpr board::Side kRed{.code = board::kSecondSide,
                                  .turn = 0,
                                  .far_row = 1,
                                  .chip_type = kRedChip,
                                  .opposing_chip_type = kBlueChip,
                                  .light_type = kRedLight,
                                  .capture_light_type = kRedLight,
                                  .capture_light_picture = {.name = "spr_red_light_eat"},
                                  .man_picture = {.id = &Globals::p2_chip_picture},
                                  .crown_picture = {.id = &Globals::p2_crowned_picture},
                                  .crown_field = "is_dama1",
                                  .letter = "R",
                                  .mover_number = &Globals::p2_mover_number,
                                  .taken_number = &Globals::p2_taken_number,
                                  .score = &Globals::p2_score,
                                  .opponent_losses = &Globals::p1_chips_lost};

}  // namespace numbered
