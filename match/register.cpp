#include "match/register.h"

namespace match {

void register_types(engine::World& /*world*/) {}

}  // namespace match
