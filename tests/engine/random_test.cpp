/*
 * Pins down the exact numbers engine::Random yields for given seeds, because recordings replay
 * correctly only while the draws stay the same. Two tables hold expected integers and reals, a
 * third covers reseeding under a fixed seed, and with libstdc++ the draws are also compared with
 * the standard distributions over mt19937_64. Comparisons are exact and order matters, as each
 * draw moves the generator on.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>

namespace {

constexpr std::uint64_t kTopSeed = UINT64_MAX;
// The whole int range holds 2^32 values, more than an int or a 32-bit unsigned count can express.
constexpr int kIntMin = INT_MIN, kIntMax = INT_MAX;

// Draws as the game made them before it mapped them itself, with g++ 12's library: a recording
// made then replays only while these stay.
TEST(Random, RangeKeepsTheDrawsRecordingsWereMadeWith) {
  const struct {
    std::uint64_t seed;
    int low, high;
    // Six draws in a row from one generator. For seed 0 the first lies about 0.16 of the way
    // through the range: 2 in 1 to 12, -4 in -5 to 5.
    int drawn[6];
  } cases[] = {
      {0ULL, 1, 12, {2, 12, 1, 8, 7, 1}},
      {0ULL, 0, 3, {0, 3, 0, 2, 2, 0}},
      {0ULL, 7, 7, {7, 7, 7, 7, 7, 7}},
      {0ULL, -5, 5, {-4, 5, -5, 1, 0, -5}},
      {0ULL,
       kIntMin,
       kIntMax,
       {-1461176379, 2113747580, -1977535977, 418736387, 181612563, -1901984214}},
      {0ULL,
       -1000,
       2147483000,
       {343152691, 2130614964, 84972849, 1283109228, 1164547297, 122748737}},
      {42ULL, 1, 12, {10, 8, 10, 2, 11, 2}},
      {42ULL, 0, 3, {3, 2, 3, 0, 3, 0}},
      {42ULL, 7, 7, {7, 7, 7, 7, 7, 7}},
      {42ULL, -5, 5, {3, 2, 3, -4, 4, -4}},
      {42ULL,
       kIntMin,
       kIntMax,
       {1095884669, 597135289, 1082955391, -1562196929, 1732027022, -1743463326}},
      {42ULL,
       -1000,
       2147483000,
       {1621683425, 1372308694, 1615218785, 292642407, 1939754654, 202009194}},
      {kTopSeed, 1, 12, {1, 9, 1, 7, 12, 7}},
      {kTopSeed, 0, 3, {0, 2, 0, 2, 3, 2}},
      {kTopSeed, 7, 7, {7, 7, 7, 7, 7, 7}},
      {kTopSeed, -5, 5, {-5, 2, -5, 0, 5, 0}},
      {kTopSeed,
       kIntMin,
       kIntMax,
       {-2036184454, 935923974, -1982351769, 60260448, 1875619507, 104813996}},
      {kTopSeed,
       -1000,
       2147483000,
       {55648606, 1541703064, 82564953, 1103871229, 2011550908, 1126148007}},
  };
  for (const auto& c : cases) {
    engine::Random random;
    // Seeding afresh for each row makes its draws start from the seed's first output, whatever
    // rows came before.
    random.fix_seed(c.seed);
    for (int drawn : c.drawn)
      EXPECT_EQ(random.range(c.low, c.high), drawn)
          << c.seed << " [" << c.low << ", " << c.high << "]";
  }
}

TEST(Random, RealKeepsTheDrawsRecordingsWereMadeWith) {
  const struct {
    std::uint64_t seed;
    double low, high;
    // Hexadecimal literals state each double exactly, so EXPECT_EQ can compare with no tolerance.
    // The first draw of seed 0 is about 0.1598; over -2.5 to 2.5 it becomes -2.5 + 5 * 0.1598,
    // about -1.701, and over 0 to 360 about 57.5.
    double drawn[4];
  } cases[] = {
      {0ULL,
       0.0,
       1.0,
       {0x1.4741be2e5a0eep-3, 0x1.fbfa74f87c81fp-1, 0x1.442642fe065d1p-5, 0x1.31ead2079dc8p-1}},
      {0ULL,
       -2.5,
       2.5,
       {-0x1.b376e92307b6bp+0, 0x1.3af912369ba26p+1, -0x1.26ad02c42780cp+1, 0x1.f32c344c29dp-2}},
      {0ULL,
       0.0,
       360.0,
       {0x1.cc3473712ea4fp+5, 0x1.652c1a3eb78b6p+8, 0x1.c7d5ce3538f2ep+3, 0x1.ae32375ab5e14p+7}},
      {42ULL,
       0.0,
       1.0,
       {0x1.82a3befaddcbcp-1, 0x1.472f1f73724ap-1, 0x1.81192cfe1cbcfp-1, 0x1.171621fc50d6ap-3}},
      {42ULL,
       -2.5,
       2.5,
       {0x1.46995d732a7d6p+0, 0x1.63eb9d413b72p-1, 0x1.42bef07b47d86p+0, -0x1.d1922ac24d79ep+0}},
      {42ULL,
       0.0,
       360.0,
       {0x1.0fdb224863f34p+8, 0x1.cc1a443a58b81p+7, 0x1.0ec5b3a2ac34ep+8, 0x1.88771fcad1addp+5}},
      {kTopSeed,
       0.0,
       1.0,
       {0x1.a8929e88fef22p-6, 0x1.6f92220cc5ba9p-1, 0x1.3af6cce326ab3p-5, 0x1.072f00c132f8fp-1}},
      {kTopSeed,
       -2.5,
       2.5,
       {-0x1.2f6a45cea60a9p+1, 0x1.16ed551fee526p+0, -0x1.2764b7fe40faap+1, 0x1.1f581e2ff6e6p-4}},
      {kTopSeed,
       0.0,
       360.0,
       {0x1.2a87177853424p+3, 0x1.0272bff0fb073p+8, 0x1.baeb101f6e60cp+3, 0x1.721a190fafae1p+7}},
  };
  for (const auto& c : cases) {
    engine::Random random;
    random.fix_seed(c.seed);
    for (double drawn : c.drawn)
      EXPECT_EQ(random.real(c.low, c.high), drawn)
          << c.seed << " [" << c.low << ", " << c.high << ")";
  }
}

// A fixed seed's reseeds, each followed by the draws a random board and a burst make.
TEST(Random, ReseedsOfAFixedSeedKeepTheirDraws) {
  const struct {
    int number;
    double direction;
    int layout;
  } draws[] = {
      {6, 0x1.640dba45f5342p+4, 0}, {11, 0x1.50f1f1b2e3f46p+7, 1}, {2, 0x1.d64d7abb8ed48p+7, 2}};
  // One generator serves the rows in order, since each row is what the next reseed after
  // fix_seed(99) must give.
  engine::Random random;
  random.fix_seed(99);
  for (const auto& d : draws) {
    random.reseed_from_clock();
    EXPECT_EQ(random.range(1, 12), d.number);
    EXPECT_EQ(random.real(0, 360), d.direction);
    EXPECT_EQ(random.range(0, 3), d.layout);
  }
}

#ifdef __GLIBCXX__
// Where the standard distributions are the ones the table was taken from, they agree on many
// more seeds and ranges, the widest included.
TEST(Random, AgreesWithThisLibrarysDistributions) {
  const struct {
    // Includes a single value, a range below zero, and spans of 2^30 + 1, 2^32 and 2^31 + 1
    // values.
    int low, high;
  } ranges[] = {{1, 12}, {0, 0}, {-7, -3}, {0, 1 << 30}, {kIntMin, kIntMax}, {kIntMin, 0}};
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    engine::Random random;
    // The product wraps modulo 2^64 and the multiplier is odd, so the 200 seeds stay distinct.
    random.fix_seed(seed * 0x9e3779b97f4a7c15ULL);
    std::mt19937_64 reference(seed * 0x9e3779b97f4a7c15ULL);
    for (const auto& r : ranges) {
      // Both sides must also use up the same number of engine outputs, or later comparisons would
      // go wrong; hence a fatal assertion at the first difference.
      ASSERT_EQ(random.range(r.low, r.high),
                std::uniform_int_distribution<int>(r.low, r.high)(reference))
          << seed << " [" << r.low << ", " << r.high << "]";
      const double low = r.low, high = r.high;
      ASSERT_EQ(random.real(low, high),
                std::uniform_real_distribution<double>(low, high)(reference))
          << seed << " [" << low << ", " << high << ")";
    }
  }
}
#endif

}  // namespace
