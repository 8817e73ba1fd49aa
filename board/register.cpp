#include "board/register.h"

namespace board {

void register_types(engine::World& /*world*/) {}

}  // namespace board
