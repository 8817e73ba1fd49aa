#include "frontend/register.h"

namespace frontend {

void register_types(engine::World& /*world*/) {}

}  // namespace frontend
