/*
 * Registers the numbered chips, lights, signs and cues through register_pieces.
 */
#include "numbered/register.h"

#include "numbered/pieces.h"

namespace numbered {

void register_types(engine::World& world) { register_pieces(world); }

}  // namespace numbered
