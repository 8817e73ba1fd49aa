#pragma once
#include <string_view>

#include "common/globals.h"
#include "engine/number.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace board {

// A picture given by name, or by the sprite id a global holds (theme and colour choices).
struct PictureSource {
  std::string_view name{};
  int common::Globals::*id = nullptr;
};

// The picture a source stands for now; kNoPicture for an empty source.
engine::PictureRef resolve(const engine::World& world, PictureSource source);

// Everything in which the two sides of one kind of match differ. Each game and each match kind
// has its own pair of rows; the walk, the scan and the match flow read only these.
struct Side {
  int code;     // occupancy code
  int turn;     // value of `global.turn` while this side is to move
  int far_row;  // where its men are crowned
  engine::TypeName chip_type, opposing_chip_type;
  engine::TypeName light_type, capture_light_type;
  PictureSource light_picture{};          // empty: the light type's own picture
  PictureSource capture_light_picture{};  // empty: as a plain light
  PictureSource man_picture{}, crown_picture{};
  std::string_view crown_field{};              // the chip's crowned flag, by name
  std::string_view letter{};                   // of its move-log lines
  int log_origin = 1;                          // the move log's number for the first column and row
  bool computer = false;                       // played by the computer
  std::string_view capture_sound = "snd_eat";  // what its captures sound
  // The globals it scores and counts on; null where its game has none.
  int common::Globals::*mover_number = nullptr;  // number of the chip it selected last
  int common::Globals::*taken_number = nullptr;  // number of the chip it captured last
  engine::Fraction common::Globals::*score = nullptr;
  int common::Globals::*opponent_losses = nullptr;  // the opposing chips it has captured
};

}  // namespace board
