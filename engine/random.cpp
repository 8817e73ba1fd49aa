/*
 * Draws uniform whole and real numbers from one Mersenne Twister, reseeded from a fixed seed if
 * there is one and otherwise from the clock.
 */
#include "engine/random.h"

#include <chrono>

namespace engine {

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

int Random::range(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

double Random::real(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(engine_);
}

}  // namespace engine
