#include "engine/number.h"

#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

namespace engine {

Fraction::Fraction(std::int64_t num, std::int64_t den) {
  if (den == 0) throw std::invalid_argument("fraction with zero denominator");
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const std::int64_t g = std::gcd(num, den);
  num_ = g ? num / g : 0;
  den_ = g ? den / g : 1;
}

Fraction operator+(Fraction a, Fraction b) {
  return {a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_};
}
Fraction operator-(Fraction a, Fraction b) {
  return {a.num_ * b.den_ - b.num_ * a.den_, a.den_ * b.den_};
}
Fraction operator*(Fraction a, Fraction b) { return {a.num_ * b.num_, a.den_ * b.den_}; }
Fraction operator/(Fraction a, Fraction b) { return {a.num_ * b.den_, a.den_ * b.num_}; }
bool operator<(Fraction a, Fraction b) { return a.num_ * b.den_ < b.num_ * a.den_; }

// Halves round away from zero, as people round, whatever the binary form of the value.
std::string format_number(double value) {
  char text[64];
  const double whole = std::round(value);
  if (std::fabs(value - whole) < 1e-9) {
    std::snprintf(text, sizeof text, "%.0f", whole == 0 ? 0.0 : whole);
  } else {
    const double hundredths = std::round(value * 100);
    std::snprintf(text, sizeof text, "%.2f", hundredths == 0 ? 0.0 : hundredths / 100);
  }
  return text;
}

std::string format_number(Fraction value) {
  if (value.denominator() == 1) return std::to_string(value.numerator());
  const std::int64_t num = value.numerator(), den = value.denominator();
  const std::int64_t magnitude = num < 0 ? -num : num;
  const std::int64_t hundredths = (magnitude * 200 + den) / (2 * den);
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld.%02lld", num < 0 && hundredths > 0 ? "-" : "",
                static_cast<long long>(hundredths / 100), static_cast<long long>(hundredths % 100));
  return text;
}

}  // namespace engine
