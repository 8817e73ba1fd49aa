// Time to rasterise each picture at the window's smallest usual size and at 3840 x 2160, the
// slowest first, so art that is slow to draw for what it shows can be found.
//   raster_bench [COUNT]  prints the COUNT slowest (all without)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/world.h"
#include "engine/types.h"
#include "platform/raster.h"

namespace {

double milliseconds_to_rasterize(const engine::Picture& picture, double scale) {
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < picture.frames; ++frame) platform::rasterize(picture, frame, scale);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

struct Timing {
  const engine::Picture* picture;
  double small_ms, large_ms;
};

}  // namespace

int main(int argc, char** argv) {
  auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  std::vector<Timing> timings;
  double small_total = 0, large_total = 0;
  for (engine::PictureRef ref = 0; ref < pictures.size(); ++ref) {
    const engine::Picture& p = pictures[ref];
    const Timing t{&p, milliseconds_to_rasterize(p, 1),
                   milliseconds_to_rasterize(p, 3840.0 / engine::kScreenWidth)};
    small_total += t.small_ms;
    large_total += t.large_ms;
    timings.push_back(t);
  }
  std::sort(timings.begin(), timings.end(),
            [](const Timing& a, const Timing& b) { return a.large_ms > b.large_ms; });
  const size_t count = argc > 1 ? static_cast<size_t>(std::atoi(argv[1])) : timings.size();
  for (size_t i = 0; i < std::min(count, timings.size()); ++i)
    std::printf("%-24s %3d frame(s): %7.1f ms at 800 x 480, %7.1f ms at 3840 x 2160\n",
                timings[i].picture->name.c_str(), timings[i].picture->frames, timings[i].small_ms,
                timings[i].large_ms);
  std::printf("every picture: %.0f ms at 800 x 480, %.0f ms at 3840 x 2160\n", small_total,
              large_total);
}
