#include "numbered/register.h"

namespace numbered {

void register_types(engine::World& /*world*/) {}

}  // namespace numbered
