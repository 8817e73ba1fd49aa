#pragma once
#include "board/side.h"
#include "classic/sides.h"
#include "engine/type_name.h"
#include "numbered/sides.h"

namespace opponent {

inline constexpr engine::TypeName kBlueChipBot{"blue_chip_bot"};
inline constexpr engine::TypeName kRedChipBot{"red_chip_bot"};
inline constexpr engine::TypeName kBlueLightBot{"blue_light_bot"};
inline constexpr engine::TypeName kRedLightBot{"red_light_bot"};
inline constexpr engine::TypeName kRedLightEatBot{"red_light_eat_bot"};
inline constexpr engine::TypeName kOperatorBot{"operator_bot"};

inline constexpr engine::TypeName kBlackChipBot{"black_chip_bot"};
inline constexpr engine::TypeName kWhiteChipBot{"white_chip_bot"};
inline constexpr engine::TypeName kBlackLightBot{"black_light_bot"};
inline constexpr engine::TypeName kWhiteLightBot{"white_light_bot"};
inline constexpr engine::TypeName kWhiteLightEatBot{"white_light_eat_bot"};

// A two-player side on the single-player board's types: its chips, the opposing chips, its
// plain and capture lights.
struct BotTypes {
  engine::TypeName chip, opposing, light, capture_light;
};

constexpr board::Side on_bot_types(board::Side side, BotTypes types) {
  side.chip_type = types.chip;
  side.opposing_chip_type = types.opposing;
  side.light_type = types.light;
  side.capture_light_type = types.capture_light;
  return side;
}

// The numbered match against the computer, with the move log counted from 0.
inline constexpr board::Side kPlayer = [] {
  board::Side side =
      on_bot_types(numbered::kBlue, {kBlueChipBot, kRedChipBot, kBlueLightBot, kBlueLightBot});
  side.log_origin = 0;
  return side;
}();

// The computer's plain and capture lights are told apart by their types and pictures alone.
inline constexpr board::Side kComputer = [] {
  board::Side side =
      on_bot_types(numbered::kRed, {kRedChipBot, kBlueChipBot, kRedLightBot, kRedLightEatBot});
  side.capture_light_picture = {};
  side.log_origin = 0;
  side.computer = true;
  return side;
}();

// Classic dama against the computer.
inline constexpr board::Side kDamaPlayer = on_bot_types(
    classic::kBlack, {kBlackChipBot, kWhiteChipBot, kBlackLightBot, kBlackLightBot});

// The computer's captures are lights of their own, and click rather than sound a capture.
inline constexpr board::Side kDamaComputer = [] {
  board::Side side = on_bot_types(
      classic::kWhite, {kWhiteChipBot, kBlackChipBot, kWhiteLightBot, kWhiteLightEatBot});
  side.computer = true;
  side.capture_sound = "snd_button";
  return side;
}();

}  // namespace opponent
