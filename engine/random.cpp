#include "engine/random.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Wide {
  std::uint64_t high, low;
};

// The full 128-bit product, in halves of 32 bits so that no compiler extension is needed.
Wide multiply(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kHalf = 0xFFFFFFFFu;
  const std::uint64_t a_low = a & kHalf, a_high = a >> 32, b_low = b & kHalf, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t middle = (low_low >> 32) + (a_high * b_low & kHalf) + a_low * b_high;
  return {a_high * b_high + (a_high * b_low >> 32) + (middle >> 32),
          (middle << 32) | (low_low & kHalf)};
}

}  // namespace

void Random::fix_seed(std::uint64_t seed) {
  fixed_ = seed;
  reseeds_ = 0;
  engine_.seed(seed);
}

void Random::reseed_from_clock() {
  if (fixed_) {
    // The multiplier is odd, so modulo 2^64 each count gives a different seed.
    engine_.seed(*fixed_ + 0x9e3779b97f4a7c15ULL * ++reseeds_);
    return;
  }
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::uint64_t>(ticks) ^ (++reseeds_ << 32));
}

// The draw scaled by the span, kept in the top half of the product, with the few draws that
// would favour some values rejected: the mapping libstdc++ (g++ 12) used, which recordings
// made with it rely on, now the same with every library.
int Random::range(int low, int high) {
  const std::uint64_t last = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (last == std::numeric_limits<std::uint64_t>::max())
    return static_cast<int>(static_cast<std::uint64_t>(low) + engine_());
  const std::uint64_t span = last + 1;
  Wide product = multiply(engine_(), span);
  if (product.low < span) {
    const std::uint64_t threshold = (0 - span) % span;
    while (product.low < threshold) product = multiply(engine_(), span);
  }
  return static_cast<int>(static_cast<std::uint64_t>(low) + product.high);
}

// The draw over 2^64, kept below 1, as libstdc++ (g++ 12) made it.
double Random::real(double low, double high) {
  double unit = static_cast<double>(engine_()) / 0x1p64;
  if (unit >= 1.0) unit = std::nextafter(1.0, 0.0);
  return unit * (high - low) + low;
}

}  // namespace engine
