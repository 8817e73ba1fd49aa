#pragma once
#include <SDL_rect.h>

#include <vector>

#include "engine/canvas.h"

namespace platform {

// Where a drawn command lands in the window's pixels, and whether drawing only a part of it
// (clipped) gives the same pixels as drawing it whole: a stretched or turned copy is sampled
// from where its clipped part starts, so it is only ever drawn whole.
struct Placement {
  SDL_Rect bounds{};
  bool clips_exactly = true;
  bool operator==(const Placement&) const = default;
};

// The parts of the window to draw again so that where it showed `before` it shows `now`: the
// places of whatever went, came or changed its place in the drawing order, each grown to hold
// whole any command of `now` that cannot be drawn in part. Overlapping parts are merged. Empty
// when the two frames draw the same.
std::vector<SDL_Rect> damage(const std::vector<engine::DrawCommand>& before,
                             const std::vector<Placement>& before_at,
                             const std::vector<engine::DrawCommand>& now,
                             const std::vector<Placement>& now_at);

// The number of pixels the rectangles cover, counting overlaps twice.
long area(const std::vector<SDL_Rect>& rects);

}  // namespace platform
