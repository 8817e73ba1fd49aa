#pragma once
#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// The one random generator. With a fixed seed every reseed is deterministic, yet successive
// reseeds still differ, so two matches in one scripted run get different random boards.
class Random {
 public:
  void fix_seed(std::uint64_t seed);
  void seed(std::uint64_t seed) { engine_.seed(seed); }
  void reseed_from_clock();

  // Uniform whole number in [low, high] and uniform real in [low, high). Both map the draws
  // themselves, so a seed gives the same game with every standard library.
  int range(int low, int high);
  double real(double low, double high);

 private:
  std::mt19937_64 engine_{0x6e756d62};
  std::optional<std::uint64_t> fixed_;
  std::uint64_t reseeds_ = 0;
};

}  // namespace engine
