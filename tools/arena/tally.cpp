/*
 * Turns counts of wins, draws and losses into a score rate, its confidence interval and a rating
 * difference with its text.
 */
#include "tools/arena/tally.h"

#include <cmath>
#include <limits>

namespace arena {
namespace {

constexpr double kZ = 1.959963984540054;  // the normal quantile of 97.5 %

// The sign picks the end of the interval, and n must not be zero. A rate of 0.5 over 10 games
// gives about 0.24 and 0.76.
double wilson(double p, double n, double sign) {
  const double z2 = kZ * kZ;
  const double centre = p + z2 / (2 * n);
  const double spread = kZ * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return (centre + sign * spread) / (1 + z2 / n);
}

}  // namespace

double Tally::score_rate() const { return games() == 0 ? 0 : (wins + 0.5 * draws) / games(); }

double Tally::wilson_low() const { return games() == 0 ? 0 : wilson(score_rate(), games(), -1); }

double Tally::wilson_high() const { return games() == 0 ? 1 : wilson(score_rate(), games(), +1); }

double Tally::elo() const {
  const double p = score_rate();
  if (p <= 0) return -std::numeric_limits<double>::infinity();
  if (p >= 1) return std::numeric_limits<double>::infinity();
  // The returns above keep out a division by zero and the logarithm of zero. A rate of 0.75 gives
  // about 190.8, shown as "+191".
  return -400 * std::log10(1 / p - 1);
}

std::string elo_text(double elo) {
  if (std::isinf(elo)) return elo > 0 ? "+inf" : "-inf";
  const long rounded = std::lround(elo);
  return (rounded >= 0 ? "+" : "") + std::to_string(rounded);
}

}  // namespace arena
