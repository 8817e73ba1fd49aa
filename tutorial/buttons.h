#pragma once
#include "engine/type_name.h"
#include "engine/world.h"

// The buttons of the lesson screens.
namespace tutorial {

inline constexpr engine::TypeName kNextTuts1{"next_tuts1"};
inline constexpr engine::TypeName kNextTuts2{"next_tuts2"};
inline constexpr engine::TypeName kPreviousTuts2{"previous_tuts2"};
inline constexpr engine::TypeName kNext2_5{"next_2_5"};
inline constexpr engine::TypeName kNextTuts3{"next_tuts3"};
inline constexpr engine::TypeName kNextTuts4{"next_tuts4"};
inline constexpr engine::TypeName kNextTuts5{"next_tuts5"};
inline constexpr engine::TypeName kNextTuts6{"next_tuts6"};
inline constexpr engine::TypeName kNextTuts7{"next_tuts7"};
inline constexpr engine::TypeName kStartoverTuts8{"startover_tuts8"};
inline constexpr engine::TypeName kBackDemo{"back_demo"};
// Changes between the numbered and the classic tutorial, restarting the lesson it stands on.
inline constexpr engine::TypeName kChangerTuts1{"changer_tuts1"};

void register_buttons(engine::World& world);

}  // namespace tutorial
