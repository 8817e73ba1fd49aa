#pragma once
#include "engine/type_name.h"
#include "engine/world.h"

// The lessons' pictures, which have no behaviour of their own.
namespace tutorial {

inline constexpr engine::TypeName kIns1{"ins1"};
inline constexpr engine::TypeName kIns2{"ins2"};
inline constexpr engine::TypeName kIns3{"ins3"};
inline constexpr engine::TypeName kIns4{"ins4"};
inline constexpr engine::TypeName kIns5{"ins5"};
inline constexpr engine::TypeName kIns5_5{"ins5_5"};
inline constexpr engine::TypeName kIns6{"ins6"};
inline constexpr engine::TypeName kIns7{"ins7"};
inline constexpr engine::TypeName kIns8{"ins8"};
inline constexpr engine::TypeName kIns9{"ins9"};
inline constexpr engine::TypeName kIns10{"ins10"};
inline constexpr engine::TypeName kIns11{"ins11"};
inline constexpr engine::TypeName kIns12{"ins12"};
inline constexpr engine::TypeName kIns13{"ins13"};
inline constexpr engine::TypeName kIns14{"ins14"};
// How a capture is scored, shown after lesson 2's capture.
inline constexpr engine::TypeName kEquation{"equation"};
// The numbered tutorial's signs, laid over the board's squares.
inline constexpr engine::TypeName kOperatorBg{"operator_bg"};
// The pictures of the three pages about the clocks and the score.
inline constexpr engine::TypeName kGametime{"gametime"};
inline constexpr engine::TypeName kTimer{"timer"};
inline constexpr engine::TypeName kScore{"score"};

void register_pictures(engine::World& world);

}  // namespace tutorial
