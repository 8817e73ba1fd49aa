/*
 * Checks how the board is laid out, how set-up decides the turn, and how chips leave or slide
 * across squares. The tests share one fixture world: they change it through board and chip calls,
 * then read back squares, the occupancy grid, particles or draw commands. Squares are named column
 * first, but the grid is indexed row first, both from 1, so square {4, 5} is grid[5][4].
 */
#include "board/board.h"

#include "board/chip.h"
#include "tests/numbered/fixture.h"

namespace {

using numbered_test::At;
using Board = numbered_test::Match;

// An origin, a square, and the position expected for it. With size 50, x is origin_x + 50 * column
// and y is origin_y + 50 * (9 - row), as rows count upwards: from origin (161, 25), square {3, 5}
// stands at (311, 225).
struct Geometry {
  double origin_x, origin_y;
  At at;
  double x, y;
};

TEST_F(Board, SquaresStandWhereTheirOriginAndSizePutThem) {
  const Geometry cases[] = {
      {35, 25, {1, 1}, 85, 425},   {35, 25, {8, 8}, 435, 75},   {35, 25, {2, 1}, 135, 425},
      {35, 25, {1, 8}, 85, 75},    {161, 25, {1, 1}, 211, 425}, {161, 25, {8, 8}, 561, 75},
      {161, 25, {3, 5}, 311, 225},
  };
  for (const Geometry& c : cases) {
    SCOPED_TRACE(testing::Message() << c.origin_x << " " << c.at);
    // Squares left from the previous origin would share column and row numbers with the new ones,
    // leaving the lookup ambiguous.
    world->destroy_all(board::kGrid);
    board::create_board(*world, c.origin_x, c.origin_y, 50);
    const board::Square& s = board::square(*world, c.at.column, c.at.row);
    EXPECT_EQ(s.x, c.x);
    EXPECT_EQ(s.y, c.y);
    EXPECT_EQ(s.x_id, c.at.column);
    EXPECT_EQ(s.y_id, c.at.row);
  }
}

TEST_F(Board, EveryOccupancyCodeIsClearedAndOnlyOddSquaresArePlayable) {
  for (auto& row : g().grid) row.fill(2);
  board::create_board(*world, 35, 25, 50);
  EXPECT_EQ(world->count(board::kGrid), 64);
  int playable = 0;
  for (int row = 1; row <= 8; ++row) {
    for (int column = 1; column <= 8; ++column) {
      EXPECT_EQ(g().grid[row][column], 0);
      const board::Square& s = board::square(*world, column, row);
      EXPECT_EQ(s.frame, (row + column) % 2);
      playable += s.frame;
    }
  }
  EXPECT_EQ(playable, 32);
  EXPECT_EQ(board::square(*world, 1, 1).frame, 0);  // bottom-left corner
  EXPECT_EQ(board::square(*world, 8, 8).frame, 0);  // top-right corner
  EXPECT_EQ(board::square(*world, 2, 1).frame, 1);  // right of the bottom-left corner
}

TEST_F(Board, TheSideWhoseEffectIsSetUpLastMovesFirst) {
  // Raised before each pair of calls, so that the zero read afterwards proves set-up cleared it.
  g().touch_move = 1;
  board::set_up_numbered_second_side(*world);
  board::set_up_numbered_first_side(*world);
  EXPECT_EQ(g().turn, 1);
  EXPECT_EQ(g().touch_move, 0);
  g().touch_move = 1;
  board::set_up_numbered_first_side(*world);
  board::set_up_numbered_second_side(*world);
  EXPECT_EQ(g().turn, 0);
  EXPECT_EQ(g().touch_move, 0);
}

// A match whose chips have gone and whose bursts have faded.
class Removal : public numbered_test::Match {
 protected:
  Removal() {
    enter_match();
    clear_chips();
    // Particles live at most 30 frames, so none from the cleared chips is left to upset the counts
    // below.
    run(30);
  }
};

TEST_F(Removal, BurstsThirtyParticlesOfItsOwnSideAndClearsItsSquareEvenWhenCrowned) {
  auto& crowned = place(numbered::kBlue, {4, 5}, 7, true);
  place(numbered::kRed, {5, 6}, 3);
  const engine::ParticleSystem* blue = world->particle_system(g().p1_effect_system);
  const engine::ParticleSystem* red = world->particle_system(g().p2_effect_system);
  ASSERT_NE(blue, nullptr);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(blue->depth(), -5);

  crowned.destroy();
  EXPECT_EQ(g().grid[5][4], 0);
  EXPECT_EQ(g().grid[6][5], 2);
  ASSERT_EQ(blue->particles().size(), 30u);
  EXPECT_TRUE(red->particles().empty());
  // No frame has run since destroy(), so the particles still sit exactly on the chip's square.
  for (const engine::Particle& p : blue->particles()) {
    EXPECT_EQ(p.x, x_of({4, 5}));
    EXPECT_EQ(p.y, y_of({4, 5}));
    EXPECT_GE(p.size, 0.3f);
    EXPECT_LE(p.size, 0.8f);
    EXPECT_NEAR(std::hypot(p.dx, p.dy), 5, 1e-4);
    EXPECT_GE(p.life, 20);
    EXPECT_LE(p.life, 30);
  }

  chip_at(numbered::kRedChip, {5, 6})->destroy();
  EXPECT_EQ(g().grid[6][5], 0);
  EXPECT_EQ(red->particles().size(), 30u);
}

TEST_F(Removal, EachSideHasItsOwnShapeAndColour) {
  place(numbered::kBlue, {4, 5}, 7).destroy();
  place(numbered::kRed, {5, 6}, 3).destroy();
  run(1);
  const engine::PictureRef flare = world->picture("fx_flare");
  const engine::PictureRef snowflake = world->picture("fx_snowflake");
  // The tinted sprites of the two bursts; the side dots are tinted too.
  std::vector<engine::DrawCommand> sprites;
  for (const engine::DrawCommand& c : world->canvas().commands())
    if (c.kind == engine::DrawCommand::Kind::sprite && c.color != 0xFFFFFF &&
        c.picture != world->picture("side_dot"))
      sprites.push_back(c);
  ASSERT_EQ(sprites.size(), 60u);
  int blue = 0, red = 0;
  for (const engine::DrawCommand& c : sprites) {
    // Picture and colour must match on the same sprite; a flare in red would leave both totals
    // short.
    blue += c.picture == flare && c.color == 0x0000FF;
    red += c.picture == snowflake && c.color == 0xFF0000;
    // The fade loses 0.2 over the particle's life, so one frame leaves between 0.690 and 0.693.
    EXPECT_NEAR(c.alpha, 0.69, 0.005);  // one frame of a 20- to 30-frame fade from 0.7 to 0.5
  }
  EXPECT_EQ(blue, 30);
  EXPECT_EQ(red, 30);
}

TEST_F(Removal, ATimerZeroSlidesTheChipFivePixelsAFrameOntoItsTarget) {
  auto& chip = place(numbered::kBlue, {4, 3}, 7);
  const board::Square& target = board::square(*world, 8, 7);
  chip.assign_square(8, 7, target.x, target.y);
  chip.set_timer(0, 1);
  run(1);
  // The chip already counts as being on its target square, though it has moved only about 3.5
  // pixels each way.
  EXPECT_EQ(chip.x_id, 8);
  EXPECT_EQ(chip.y_id, 7);
  EXPECT_NEAR(chip.x, x_of({4, 3}) + 5 / std::sqrt(2.0), 1e-9);
  // With the first frame this makes 56 steps, or 280 of 282.8 pixels; the 57th covers the rest and
  // lands exactly on the target instead of overshooting.
  run(55);  // 283 px along the diagonal: 57 steps
  EXPECT_TRUE(chip.sliding());
  run(1);
  EXPECT_FALSE(chip.sliding());
  EXPECT_EQ(chip.x, target.x);
  EXPECT_EQ(chip.y, target.y);
}

}  // namespace
