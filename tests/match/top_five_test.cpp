#include "match/top_five.h"

#include <gtest/gtest.h>

namespace {

using engine::Fraction;
using match::TopFive;

struct EntryCase {
  TopFive before;
  Fraction score;
  TopFive after;
};

TEST(TopFive, AScoreGoesBelowEveryEntryItDoesNotBeat) {
  const TopFive list{50, 45, 40, 20, 10};
  const EntryCase cases[] = {
      {list, 40, {50, 45, 40, 40, 20}},  // a tie goes below the older score
      {list, 5, list},
      {list, 10, list},  // not greater than the fifth
      {list, 60, {60, 50, 45, 40, 20}},
      {list, 11, {50, 45, 40, 20, 11}},
      {{}, Fraction(25, 2), {Fraction(25, 2), 0, 0, 0, 0}},
      {{}, -3, {}},  // a win on negative points beats no empty place
  };
  for (const EntryCase& c : cases) EXPECT_EQ(match::with_entry(c.before, c.score), c.after);
}

}  // namespace
