#include "match/register.h"

#include "match/game_null.h"
#include "match/results.h"

namespace match {

void register_types(engine::World& world) {
  register_game_null(world);
  register_results(world);
}

}  // namespace match
