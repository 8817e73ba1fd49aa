#include "classic/register.h"

#include "classic/colours.h"
#include "classic/pieces.h"

namespace classic {

namespace {
constexpr int kIndicatorDepth = 10;  // over the backdrop, under the chips
}

void register_types(engine::World& world) {
  register_pieces(world);
  register_colour_indicators(world, kIndicatorDepth);
}

}  // namespace classic
