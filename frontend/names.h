#pragma once
#include "common/layout.h"
#include "common/table_button.h"
#include "engine/type_name.h"

// The front end's entity types.
namespace frontend {

using common::add_buttons;
using common::add_picture;
using common::ButtonDef;
using common::kGrowth;
using common::kMenuDepth;
using common::kMidX;
using common::kMidY;
using common::kOverlayDepth;
using common::kSmallGrowth;
using common::place;
using common::unplace;

inline constexpr engine::TypeName kSplashNull{"splash_null"};
inline constexpr engine::TypeName kLogo{"logo"};
inline constexpr engine::TypeName kHomePlay{"home_play"};
inline constexpr engine::TypeName kMultiPlayer{"multiplayer"};
inline constexpr engine::TypeName kEndGame{"end_game"};
inline constexpr engine::TypeName kConfirmationExit{"confirmation_exit"};
inline constexpr engine::TypeName kYes{"yes"};
inline constexpr engine::TypeName kNo{"no"};
inline constexpr engine::TypeName kBack{"back"};
inline constexpr engine::TypeName kClassic{"classic"};
inline constexpr engine::TypeName kCustomize{"customize"};
inline constexpr engine::TypeName kValues{"values"};
inline constexpr engine::TypeName kIncre{"incre"};
inline constexpr engine::TypeName kDecre{"decre"};
inline constexpr engine::TypeName kChipNext{"chip_next"};
inline constexpr engine::TypeName kOpeNext{"ope_next"};
inline constexpr engine::TypeName kStart{"start"};
inline constexpr engine::TypeName kBackCustomize{"back_customize"};

}  // namespace frontend
