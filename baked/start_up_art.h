#pragma once
#include "platform/baked_art.h"

namespace baked {

// The start-up screen's first frame and every frame of the art ahead, rasterised when the
// program was built, for the window to show without rasterising them.
extern const platform::BakedArt kStartUpArt;

}  // namespace baked
