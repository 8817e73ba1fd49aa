#pragma once
#include "board/side.h"
#include "engine/type_name.h"
#include "numbered/sides.h"

namespace opponent {

inline constexpr engine::TypeName kBlueChipBot{"blue_chip_bot"};
inline constexpr engine::TypeName kRedChipBot{"red_chip_bot"};
inline constexpr engine::TypeName kBlueLightBot{"blue_light_bot"};
inline constexpr engine::TypeName kRedLightBot{"red_light_bot"};
inline constexpr engine::TypeName kRedLightEatBot{"red_light_eat_bot"};
inline constexpr engine::TypeName kOperatorBot{"operator_bot"};

// The numbered match against the computer: the two-player sides on types of their own, with the
// move log counted from 0.
inline constexpr board::Side kPlayer = [] {
  board::Side side = numbered::kBlue;
  side.chip_type = kBlueChipBot;
  side.opposing_chip_type = kRedChipBot;
  side.light_type = side.capture_light_type = kBlueLightBot;
  side.log_origin = 0;
  return side;
}();

// The computer's plain and capture lights are told apart by their types and pictures alone.
inline constexpr board::Side kComputer = [] {
  board::Side side = numbered::kRed;
  side.chip_type = kRedChipBot;
  side.opposing_chip_type = kBlueChipBot;
  side.light_type = kRedLightBot;
  side.capture_light_type = kRedLightEatBot;
  side.capture_light_picture = {};
  side.log_origin = 0;
  side.computer = true;
  return side;
}();

}  // namespace opponent
