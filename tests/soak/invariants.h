#pragma once
#include <optional>
#include <set>
#include <string>

#include "engine/world.h"

namespace soak {

// What must hold after every frame on every screen; the first rule broken, in words.
class Invariants {
 public:
  std::optional<std::string> check(const engine::World& world);

 private:
  // The chips of the board as they stood when it was set up, to count captures against.
  struct Board {
    std::set<engine::EntityId> chips;
    int chips_of_side[2] = {0, 0};
    int losses_of_side[2] = {0, 0};
  };
  std::optional<std::string> check_captures(const engine::World& world);
  Board board_;
};

}  // namespace soak
