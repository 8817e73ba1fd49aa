#include "match/register.h"

#include "match/results.h"

namespace match {

void register_types(engine::World& world) { register_results(world); }

}  // namespace match
