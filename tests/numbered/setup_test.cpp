/*
 * Checks how a numbered match is laid out: the sign on each playable square and the number on each
 * chip, under fixed and random options. The five layout routines are first compared with tables
 * written as text; layout_on_board then uses the same routines to recognise the layout of a
 * finished board. create clears and rebuilds the board, so a test can call it many times to sample
 * the random options. Random results are judged by rules that hold for each draw and by their
 * variety over many draws.
 */
#include "numbered/setup.h"

#include <algorithm>
#include <map>
#include <set>

#include "tests/numbered/fixture.h"

namespace {

using numbered_test::At;

// The sign rows of each layout, left to right over the row's playable squares.
const char* const kLayoutText[5][4] = {
    {"+-/x", "-+x/", "/x+-", "x/-+"}, {"/+-x", "x-+/", "x/-+", "/-+x"},
    {"x+/-", "-x+/", "x-+/", "/x-+"}, {"-/x+", "/x+-", "-x/+", "-x/+"},
    {"-+x/", "-x/+", "-/-+", "-x/+"},
};

// A sign's position in the string is its code, so + is 0, − is 1, × is 2 and ÷ is 3; reordering
// the string would change every expected table.
int code_of(char sign) { return static_cast<int>(std::string_view("+-x/").find(sign)); }

// Playable squares are those whose column and row add up to an odd number, so odd rows begin at
// column 2 and even rows at column 1.
std::vector<int> columns_of(int row) {
  return row % 2 ? std::vector{2, 4, 6, 8} : std::vector{1, 3, 5, 7};
}

// The index is the layout's number, which layout_on_board returns, so the order here matters.
numbered::Layout (*const kRoutines[5])() = {numbered::sign_layout0, numbered::sign_layout1,
                                            numbered::sign_layout2, numbered::sign_layout3,
                                            numbered::sign_layout4};

TEST(Layouts, EachRoutineReturnsItsSixteenSignsOnThePlayableColumns) {
  for (int layout = 0; layout < 5; ++layout) {
    SCOPED_TRACE(layout);
    const numbered::Layout table = kRoutines[layout]();
    for (int row = 1; row <= 4; ++row) {
      const auto columns = columns_of(row);
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(table[row][columns[k]], code_of(kLayoutText[layout][row - 1][k]))
            << "row " << row << " column " << columns[k];
    }
  }
}

TEST(Layouts, OnlyLayoutFourRepeatsASign) {
  for (int layout = 0; layout < 5; ++layout) {
    std::map<int, int> counts;
    const numbered::Layout table = kRoutines[layout]();
    for (int row = 1; row <= 4; ++row)
      for (int column : columns_of(row)) ++counts[table[row][column]];
    const std::map<int, int> even{{0, 4}, {1, 4}, {2, 4}, {3, 4}};
    // Row 3 of layout 4 reads "-/-+": its second − stands where the other rows have their ×, which
    // makes five − and three ×.
    const std::map<int, int> four{{0, 4}, {1, 5}, {2, 3}, {3, 4}};
    EXPECT_EQ(counts, layout == 4 ? four : even) << layout;
  }
}

// What create_chips put where.
class Setup : public numbered_test::Match {
 protected:
  // Leftovers of an earlier call must go first, or signs and chips would pile up on the same
  // squares. The options are set before create_chips, which picks signs and numbers by them: 2
  // means random for either one.
  void create(int operator_mode, int chip_mode) {
    world->destroy_all(board::kGrid);
    world->destroy_all(numbered::kOperator);
    world->destroy_all(numbered::kBlueChip);
    world->destroy_all(numbered::kRedChip);
    g().operator_mode = operator_mode;
    g().chip_mode = chip_mode;
    board::create_board(*world, 35, 25, 50);
    numbered::create_chips(*world);
  }

  // A sign's frame is its code. The -1 for an empty square equals no code, so a board without
  // signs matches no layout.
  int sign(At at) {
    const engine::Entity* s = world->find_at(numbered::kOperator, x_of(at), y_of(at));
    return s ? s->frame : -1;
  }

  // Which layout the signs on the board follow, or -1.
  int layout_on_board() {
    for (int layout = 0; layout < 5; ++layout) {
      const numbered::Layout table = kRoutines[layout]();
      bool all = true;
      // A layout has four rows and the board repeats them: row 7 takes row (7 - 1) % 4 + 1 = 3.
      // Both rows are odd, so their playable columns agree.
      for (int row = 1; row <= 8; ++row)
        for (int column : columns_of(row))
          all = all && sign({column, row}) == table[(row - 1) % 4 + 1][column];
      if (all) return layout;
    }
    return -1;
  }

  // The numbers of one side by square.
  std::map<At, int> numbers(engine::TypeName type) {
    std::map<At, int> found;
    world->each(type, [&](engine::Entity& e) {
      auto& chip = static_cast<numbered::NumberedChip&>(e);
      found[{chip.x_id, chip.y_id}] = chip.number();
    });
    return found;
  }
};

TEST_F(Setup, FixedOptionsGiveTheFixedBoard) {
  create(1, 1);
  const std::map<At, int> blue{{{2, 1}, 12}, {{4, 1}, 9}, {{6, 1}, 5},  {{8, 1}, 3},
                               {{1, 2}, 1},  {{3, 2}, 4}, {{5, 2}, 11}, {{7, 2}, 8},
                               {{2, 3}, 10}, {{4, 3}, 7}, {{6, 3}, 2},  {{8, 3}, 6}};
  const std::map<At, int> red{{{1, 8}, 3}, {{3, 8}, 5},  {{5, 8}, 9}, {{7, 8}, 12},
                              {{2, 7}, 8}, {{4, 7}, 11}, {{6, 7}, 4}, {{8, 7}, 1},
                              {{1, 6}, 6}, {{3, 6}, 2},  {{5, 6}, 7}, {{7, 6}, 10}};
  EXPECT_EQ(numbers(numbered::kBlueChip), blue);
  EXPECT_EQ(numbers(numbered::kRedChip), red);
  EXPECT_EQ(layout_on_board(), 0);
  // The edge cases: both twelves stand on addition squares.
  EXPECT_EQ(sign({2, 1}), numbered::kPlus);
  // Row 8 repeats the layout's row 4, "x/-+", whose fourth sign falls on column 7.
  EXPECT_EQ(sign({7, 8}), numbered::kPlus);
  // The last chip placed is the second side's on row 8, column 7.
  EXPECT_EQ(world->get(g().chip), chip_at(numbered::kRedChip, {7, 8}));
}

TEST_F(Setup, ChipsStandOnTheirSquaresWithTheChosenSetAndTheirCodes) {
  g().p1_chip_picture = 77;
  g().p2_chip_picture = 86;
  create(1, 1);
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      const int expected = !board::playable(column, row) ? 0 : row <= 3 ? 1 : row >= 6 ? 2 : 0;
      EXPECT_EQ(g().grid[row][column], expected) << At{column, row};
    }
  }
  EXPECT_EQ(world->count(numbered::kOperator), 32);
  // With exactly 32 signs and one found on each of the 32 playable squares, no square can hold
  // two.
  for (int row = 1; row <= 8; ++row)
    for (int column : columns_of(row)) EXPECT_NE(sign({column, row}), -1) << At{column, row};
  world->each(numbered::kBlueChip, [&](engine::Entity& e) {
    EXPECT_EQ(e.picture, world->picture("blue_chip_2"));
    auto& chip = static_cast<numbered::NumberedChip&>(e);
    EXPECT_EQ(e.x, x_of({chip.x_id, chip.y_id}));
    EXPECT_EQ(e.y, y_of({chip.x_id, chip.y_id}));
    EXPECT_EQ(chip.is_dama, 0);
  });
  world->each(numbered::kRedChip,
              [&](engine::Entity& e) { EXPECT_EQ(e.picture, world->picture("red_chip_3")); });
}

TEST_F(Setup, RandomNumbersGiveEachSideEveryNumberOnceMirroredThroughTheCentre) {
  std::set<std::map<At, int>> seen;
  for (int match = 0; match < 20; ++match) {
    create(1, 2);
    const auto blue = numbers(numbered::kBlueChip);
    const auto red = numbers(numbered::kRedChip);
    std::set<int> blue_numbers, red_numbers;
    for (const auto& [at, n] : blue) blue_numbers.insert(n);
    for (const auto& [at, n] : red) {
      red_numbers.insert(n);
      // Red's chip on (3,6) must carry the number of blue's on (6,3). A missing partner makes at()
      // throw, which also fails the test.
      EXPECT_EQ(blue.at({9 - at.column, 9 - at.row}), n) << at;
    }
    EXPECT_EQ(blue_numbers.size(), 12u);
    EXPECT_EQ(red_numbers.size(), 12u);
    // Twelve different whole numbers with 1 as the smallest and 12 as the largest must be exactly
    // 1 to 12.
    EXPECT_EQ(*blue_numbers.begin(), 1);
    EXPECT_EQ(*blue_numbers.rbegin(), 12);
    seen.insert(blue);
  }
  EXPECT_GT(seen.size(), 15u);  // a new order nearly every match
}

TEST_F(Setup, RandomSignsFollowLayoutsOneToFourAndNeverTheFixedOne) {
  std::set<int> layouts;
  // If the four layouts are equally likely, the chance that 60 draws miss one of them is about one
  // in eight million.
  for (int match = 0; match < 60; ++match) {
    create(2, 1);
    const int layout = layout_on_board();
    EXPECT_GE(layout, 1);
    layouts.insert(layout);
  }
  EXPECT_EQ(layouts, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Setup, LayoutFourSubtractsTwiceOnRowsThreeAndSeven) {
  // Draws until layout 4 comes up, with a limit so that the loop ends even if it never does; the
  // assertion below then reports that.
  for (int attempt = 0; attempt < 100 && layout_on_board() != 4; ++attempt) create(2, 1);
  ASSERT_EQ(layout_on_board(), 4);
  // Columns 2 and 6 hold the first and third signs of "-/-+", and row 7 repeats row 3.
  for (int row : {3, 7})
    for (int column : {2, 6}) EXPECT_EQ(sign({column, row}), numbered::kMinus) << At{column, row};
}

TEST_F(Setup, AnyOptionValueOtherThanTwoIsFixed) {
  create(0, 3);
  EXPECT_EQ(layout_on_board(), 0);
  EXPECT_EQ(chip_at(numbered::kBlueChip, {2, 1})->number(), 12);
}

}  // namespace
