#pragma once
#include <cstdint>
#include <string>

namespace engine {

// An exact rational, so that scores built from divisions compare exactly. A result whose
// lowest terms do not fit throws std::overflow_error: a score is exact or it is an error,
// never wrapped.
class Fraction {
 public:
  constexpr Fraction(std::int64_t whole = 0) : num_(whole), den_(1) {}
  Fraction(std::int64_t num, std::int64_t den);

  std::int64_t numerator() const { return num_; }
  std::int64_t denominator() const { return den_; }
  double value() const { return static_cast<double>(num_) / static_cast<double>(den_); }

  friend Fraction operator+(Fraction a, Fraction b);
  friend Fraction operator-(Fraction a, Fraction b);
  friend Fraction operator*(Fraction a, Fraction b);
  friend Fraction operator/(Fraction a, Fraction b);
  Fraction& operator+=(Fraction b) { return *this = *this + b; }
  friend bool operator==(Fraction a, Fraction b) = default;
  friend bool operator<(Fraction a, Fraction b);
  friend bool operator>(Fraction a, Fraction b) { return b < a; }

 private:
  __extension__ typedef __int128 Wide;  // wide enough for any product of two terms
  static Fraction reduced(Wide num, Wide den);

  std::int64_t num_;
  std::int64_t den_;
};

// A whole value without decimals, any other rounded to two decimals: 3.5 -> "3.50", -6 -> "-6".
std::string format_number(double value);
std::string format_number(Fraction value);

}  // namespace engine
