#include "platform/damage.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Beyond this many commands between the frames' common start and end, all of them count as
// changed rather than being matched one by one.
constexpr size_t kMostMatched = 512;

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Marks the commands of each frame that are not in the longest run of commands both frames
// draw in the same order: what went from `before`, what came in `now`.
void mark_changes(const std::vector<engine::DrawCommand>& before,
                  const std::vector<engine::DrawCommand>& now, std::vector<bool>& gone,
                  std::vector<bool>& came) {
  const auto same = [](const engine::DrawCommand& a, const engine::DrawCommand& b) {
    return a == b;
  };
  gone.assign(before.size(), false);
  came.assign(now.size(), false);
  size_t first = 0;
  while (first < before.size() && first < now.size() && same(before[first], now[first])) ++first;
  size_t last = 0;  // counted from the end
  while (last < before.size() - first && last < now.size() - first &&
         same(before[before.size() - 1 - last], now[now.size() - 1 - last]))
    ++last;
  const size_t b = before.size() - first - last, n = now.size() - first - last;
  const auto mark_all = [&] {
    std::fill(gone.begin() + static_cast<std::ptrdiff_t>(first),
              gone.begin() + static_cast<std::ptrdiff_t>(first + b), true);
    std::fill(came.begin() + static_cast<std::ptrdiff_t>(first),
              came.begin() + static_cast<std::ptrdiff_t>(first + n), true);
  };
  if (b == 0 || n == 0 || b > kMostMatched || n > kMostMatched) {
    mark_all();
    return;
  }
  // run[i][j]: the longest common run of before[first + i..] and now[first + j..].
  std::vector<std::uint16_t> run((b + 1) * (n + 1), 0);
  const auto at = [&](size_t i, size_t j) -> std::uint16_t& { return run[i * (n + 1) + j]; };
  for (size_t i = b; i-- > 0;)
    for (size_t j = n; j-- > 0;)
      at(i, j) = same(before[first + i], now[first + j])
                     ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                     : std::max(at(i + 1, j), at(i, j + 1));
  size_t i = 0, j = 0;
  while (i < b && j < n) {
    if (same(before[first + i], now[first + j])) {
      ++i;
      ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      gone[first + i++] = true;
    } else {
      came[first + j++] = true;
    }
  }
  for (; i < b; ++i) gone[first + i] = true;
  for (; j < n; ++j) came[first + j] = true;
}

void merge_overlapping(std::vector<SDL_Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = rects.size(); j-- > i + 1;)
        if (SDL_HasIntersection(&rects[i], &rects[j])) {
          SDL_UnionRect(&rects[i], &rects[j], &rects[i]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
  }
}

// Grows each part to hold whole every command it cuts that cannot be drawn in part.
bool hold_whole(std::vector<SDL_Rect>& rects, const std::vector<Placement>& now_at) {
  bool grown = false;
  for (SDL_Rect& r : rects)
    for (const Placement& p : now_at)
      if (!p.clips_exactly && SDL_HasIntersection(&r, &p.bounds) && !contains(r, p.bounds)) {
        SDL_UnionRect(&r, &p.bounds, &r);
        grown = true;
      }
  return grown;
}

}  // namespace

std::vector<SDL_Rect> damage(const std::vector<engine::DrawCommand>& before,
                             const std::vector<Placement>& before_at,
                             const std::vector<engine::DrawCommand>& now,
                             const std::vector<Placement>& now_at) {
  std::vector<bool> gone, came;
  mark_changes(before, now, gone, came);
  std::vector<SDL_Rect> rects;
  const auto add = [&rects](const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0) rects.push_back(r);
  };
  for (size_t i = 0; i < before.size(); ++i)
    if (gone[i]) add(before_at[i].bounds);
  for (size_t i = 0; i < now.size(); ++i)
    if (came[i]) add(now_at[i].bounds);
  merge_overlapping(rects);
  while (hold_whole(rects, now_at)) merge_overlapping(rects);
  return rects;
}

long area(const std::vector<SDL_Rect>& rects) {
  long total = 0;
  for (const SDL_Rect& r : rects) total += static_cast<long>(r.w) * r.h;
  return total;
}

}  // namespace platform
