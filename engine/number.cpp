/*
 * Keeps scores as exact fractions and formats numbers for display. Each arithmetic operator builds
 * an unreduced result in 128 bits and hands it to reduced, which normalizes it, and throws if it
 * no longer fits in 64 bits.
 */
#include "engine/number.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

__extension__ typedef __int128 Wide;

// With one argument 0 the result is the other's magnitude, so 0/5 reduces to 0/1.
Wide gcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

// Both terms stay above the lowest int64, so that negating either never overflows.
bool fits(Wide v) {
  return v > std::numeric_limits<std::int64_t>::min() &&
         v <= std::numeric_limits<std::int64_t>::max();
}

}  // namespace

Fraction::Fraction(std::int64_t num, std::int64_t den) : Fraction(reduced(num, den)) {}

Fraction Fraction::reduced(Wide num, Wide den) {
  if (den == 0) throw std::invalid_argument("fraction with zero denominator");
  // The sign moves to the numerator; operator< cross-multiplies and would give the wrong order
  // with a negative denominator.
  if (den < 0) {
    num = -num;
    den = -den;
  }
  // Reducing comes before the size check, so only the final terms must fit: 1/6 + 1/3 arrives as
  // 9/18 and leaves as 1/2.
  const Wide g = gcd(num, den);
  num = g ? num / g : 0;
  den = g ? den / g : 1;
  if (!fits(num) || !fits(den)) throw std::overflow_error("a score is too large to keep exactly");
  Fraction f;
  f.num_ = static_cast<std::int64_t>(num);
  f.den_ = static_cast<std::int64_t>(den);
  return f;
}

// Products of two int64 terms always fit in 128 bits, and so do their sums.
Fraction operator+(Fraction a, Fraction b) {
  return Fraction::reduced(Wide(a.num_) * b.den_ + Wide(b.num_) * a.den_, Wide(a.den_) * b.den_);
}
Fraction operator-(Fraction a, Fraction b) {
  return Fraction::reduced(Wide(a.num_) * b.den_ - Wide(b.num_) * a.den_, Wide(a.den_) * b.den_);
}
Fraction operator*(Fraction a, Fraction b) {
  return Fraction::reduced(Wide(a.num_) * b.num_, Wide(a.den_) * b.den_);
}
Fraction operator/(Fraction a, Fraction b) {
  // Dividing by zero puts 0 in the denominator, and reduced throws.
  return Fraction::reduced(Wide(a.num_) * b.den_, Wide(a.den_) * b.num_);
}
bool operator<(Fraction a, Fraction b) { return Wide(a.num_) * b.den_ < Wide(b.num_) * a.den_; }

// Halves round away from zero, as people round, whatever the binary form of the value.
std::string format_number(double value) {
  char text[64];
  const double whole = std::round(value);
  if (std::fabs(value - whole) < 1e-9) {
    std::snprintf(text, sizeof text, "%.0f", whole == 0 ? 0.0 : whole);
  } else {
    const double hundredths = std::round(value * 100);
    // Comparing with 0 also catches negative zero, so -0.001 prints as 0.00 without a minus sign.
    std::snprintf(text, sizeof text, "%.2f", hundredths == 0 ? 0.0 : hundredths / 100);
  }
  return text;
}

std::string format_number(Fraction value) {
  if (value.denominator() == 1) return std::to_string(value.numerator());
  const Wide num = value.numerator(), den = value.denominator();
  const Wide magnitude = num < 0 ? -num : num;
  // Adding half a unit before the truncating division rounds to the nearest hundredth in integers:
  // 2/3 gives (400 + 3) / 6 = 67, printed 0.67. Working on the magnitude rounds -1/8 to -0.13, and
  // the sign is dropped when nothing is left, as for -1/300.
  const Wide hundredths = (magnitude * 200 + den) / (2 * den);
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", num < 0 && hundredths > 0 ? "-" : "",
                static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
  return text;
}

}  // namespace engine
