/*
 * Checks how numbers are shown, that fractions compute exactly, and how picture tables are read.
 * Doubles and fractions go through the same format_number rules, so the two groups of display
 * cases mirror each other. Fraction arithmetic must either give the exact result or throw, and
 * malformed table lines must throw as well.
 */
#include "engine/number.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/pictures.h"

namespace {

using engine::format_number;
using engine::Fraction;

// Negative zero must lose its sign, and a value such as 3.5 is padded to two decimals.
TEST(NumberDisplay, WholeValuesWithoutDecimalsOthersRoundedToTwo) {
  const struct {
    double value;
    const char* shown;
  } cases[] = {{3.5, "3.50"}, {5.0 / 3.0, "1.67"}, {-6, "-6"},      {0, "0"},
               {-0.0, "0"},   {144, "144"},        {-2.5, "-2.50"}, {0.005, "0.01"}};
  for (const auto& c : cases) EXPECT_EQ(format_number(c.value), c.shown) << c.value;
}

TEST(NumberDisplay, FractionsAreExact) {
  Fraction score = Fraction(5, 3) + Fraction(1, 3);
  EXPECT_EQ(score, Fraction(2));
  EXPECT_EQ(format_number(score), "2");
  EXPECT_EQ(format_number(Fraction(5) / Fraction(3)), "1.67");
  EXPECT_EQ(format_number(Fraction(3) - Fraction(9)), "-6");
  // 1/8 is 0.125, a tie, and goes away from zero to 0.13; -5/8 goes to -0.63. 1/400 is 0.0025 and
  // shows as 0.00, with decimals because it is not whole, while -1/400 must not show as -0.00.
  const struct {
    Fraction value;
    const char* shown;
  } halves[] = {{Fraction(1, 8), "0.13"},   {Fraction(-5, 8), "-0.63"},
                {Fraction(1, 400), "0.00"}, {Fraction(-1, 400), "0.00"},
                {Fraction(7, 2), "3.50"},   {Fraction(-20, 3), "-6.67"},
                {Fraction(1, 40), "0.03"},  {Fraction(9, 8), "1.13"}};
  for (const auto& c : halves) EXPECT_EQ(format_number(c.value), c.shown) << c.shown;
  EXPECT_EQ(format_number(0.125), "0.13");  // halves round away from zero in doubles too
  EXPECT_EQ(format_number(-0.625), "-0.63");
  EXPECT_TRUE(Fraction(1, 3) < Fraction(1, 2));
  EXPECT_EQ(Fraction(2, -4), Fraction(-1, 2));
}

TEST(NumberDisplay, FractionArithmeticIsExactOrThrowsNeverWraps) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const Fraction big(kMax);
  // Intermediate products beyond 64 bits that reduce to something that fits are kept.
  EXPECT_EQ(Fraction(kMax, 3) * Fraction(3, kMax), Fraction(1));
  EXPECT_EQ(big - big, Fraction(0));
  EXPECT_EQ(Fraction(kMax - 1, kMax) + Fraction(1, kMax), Fraction(1));
  // As doubles both sides would round to the same value, so this holds only with an exact
  // comparison.
  EXPECT_TRUE(Fraction(kMax - 1, kMax) < Fraction(1));
  EXPECT_TRUE(Fraction(-kMax) < Fraction(kMax));
  // kMax is 9223372036854775807, an odd number, so its half ends in .5. A double could not hold
  // all these digits.
  EXPECT_EQ(format_number(Fraction(kMax, 2)), "4611686018427387903.50");
  EXPECT_EQ(format_number(Fraction(-kMax, 3)), "-3074457345618258602.33");
  const struct {
    const char* what;
    Fraction (*compute)();
  } overflows[] = {
      {"sum", [] { return Fraction(kMax) + Fraction(1); }},
      {"difference", [] { return Fraction(-kMax) - Fraction(2); }},
      {"product", [] { return Fraction(kMax / 2) * Fraction(3); }},
      {"quotient", [] { return Fraction(kMax) / Fraction(1, 2); }},
      {"denominator", [] { return Fraction(1, kMax) * Fraction(1, 2); }},
      {"lowest numerator", [] { return Fraction(kMin, 1); }},
      {"lowest denominator", [] { return Fraction(1, kMin); }},
  };
  for (const auto& o : overflows) EXPECT_THROW(o.compute(), std::overflow_error) << o.what;
  EXPECT_THROW(Fraction(1, 0), std::invalid_argument);
}

TEST(PictureTable, ParsesIdsFramesAndLabels) {
  // A "#" in the last column numbers the frames from 0, so 13 frames end with label "12".
  // Otherwise "|" separates the labels, which may contain spaces.
  const auto table = engine::PictureTable::parse(
      "# comment\n"
      "sprite   chips  75  13  50 50  chip.svg  #\n"
      "sprite   op     -   4   50 50  op.svg    +|−|×|÷\n"
      "backdrop board  3   1   800 480 b.svg    -\n"
      "sprite   res    -   2   380 84 r.svg     Player 1 wins|Draw\n");
  const auto chips = table.sprite_by_id(75);
  ASSERT_NE(chips, engine::kNoPicture);
  EXPECT_EQ(table[chips].frames, 13);
  EXPECT_EQ(table[chips].labels[12], "12");
  EXPECT_EQ(table.sprite_by_id(3), engine::kNoPicture);  // 3 is a backdrop number
  EXPECT_EQ(table[table.backdrop_by_id(3)].name, "board");
  EXPECT_EQ(table[table.by_name("res")].labels[0], "Player 1 wins");
  const auto& op = table[table.by_name("op")];
  EXPECT_EQ(engine::PictureTable::instantiate(op, 3, "<t w='{{w}}'>{{label}}</t>"),
            "<t w='50'>÷</t>");
}

TEST(PictureTable, RejectsLabelsThatDoNotMatchFrames) {
  // Three frames but two labels; the next line has an unknown kind instead.
  EXPECT_THROW(engine::PictureTable::parse("sprite a - 3 1 1 a.svg x|y\n"), std::runtime_error);
  EXPECT_THROW(engine::PictureTable::parse("thing a - 1 1 1 a.svg -\n"), std::runtime_error);
}

}  // namespace
