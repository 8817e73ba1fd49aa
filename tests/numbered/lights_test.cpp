// The lights of a chip, made from the rules core's moves.
#include <algorithm>

#include "tests/numbered/fixture.h"

namespace {

using numbered::kBlue;
using numbered::kRed;
using numbered_test::At;

// A light as a test writes it: its square and, for a capture, the square of the chip it takes.
struct Expected {
  At at;
  // Columns and rows start at 1, so {0, 0} lies off the board and can mark a light that takes
  // nothing.
  At takes{0, 0};
  friend bool operator==(const Expected&, const Expected&) = default;
  // Orders by landing square alone, which is enough to bring two lists into the same order before
  // they are compared; the comparison itself also covers the taken square.
  friend bool operator<(const Expected& a, const Expected& b) { return a.at < b.at; }
};

std::ostream& operator<<(std::ostream& out, const Expected& e) {
  out << e.at;
  // A plain light has column 0 here and prints its square only. A capture whose chip could not be
  // found carries -1 and so still prints as a capture.
  if (e.takes.column) out << "x" << e.takes;
  return out;
}

struct Position {
  const char* what;
  bool red_moves;
  At mover;
  bool crowned;
  // `own` leaves out the mover itself, which set_up places separately. Both lists are relative to
  // the mover, so `opposing` means blue chips when `red_moves` is set.
  std::vector<At> own, opposing;
  std::vector<Expected> lights;
};

// Selection of one chip: every light it gets.
const Position kSelections[] = {
    {"man on row 1: two steps forward", false, {2, 1}, false, {}, {}, {{{1, 2}}, {{3, 2}}}},
    {"man on the left edge", false, {1, 2}, false, {}, {}, {{{2, 3}}}},
    {"man on the right edge", false, {8, 3}, false, {}, {}, {{{7, 4}}}},
    {"capture forward", false, {4, 3}, false, {}, {{5, 4}}, {{{3, 4}}, {{6, 5}, {5, 4}}}},
    {"no capture onto an opposing chip", false, {4, 3}, false, {}, {{5, 4}, {6, 5}}, {{{3, 4}}}},
    {"no capture onto an own chip", false, {4, 3}, false, {{6, 5}}, {{5, 4}}, {{{3, 4}}}},
    {"no capture over the edge", false, {7, 4}, false, {}, {{8, 5}}, {{{6, 5}}}},
    {"own chips block", false, {4, 3}, false, {{3, 4}, {5, 4}}, {}, {}},
    {"capture backward, never a step backward",
     false,
     {4, 5},
     false,
     {},
     {{5, 4}},
     {{{3, 6}}, {{5, 6}}, {{6, 3}, {5, 4}}}},
    {"second side steps down", true, {5, 6}, false, {}, {}, {{{4, 5}}, {{6, 5}}}},
    {"second side captures down", true, {5, 6}, false, {}, {{4, 5}}, {{{6, 5}}, {{3, 4}, {4, 5}}}},
    {"second side captures up",
     true,
     {4, 3},
     false,
     {},
     {{5, 4}},
     {{{3, 2}}, {{5, 2}}, {{6, 5}, {5, 4}}}},
    {"crowned on an empty board: thirteen lights",
     false,
     {5, 4},
     true,
     {},
     {},
     {{{6, 5}},
      {{7, 6}},
      {{8, 7}},
      {{4, 5}},
      {{3, 6}},
      {{2, 7}},
      {{1, 8}},
      {{6, 3}},
      {{7, 2}},
      {{8, 1}},
      {{4, 3}},
      {{3, 2}},
      {{2, 1}}}},
    {"crowned: every empty square behind the taken chip, up to an own chip",
     false,
     {1, 2},
     true,
     {{7, 8}},
     {{4, 5}},
     {{{2, 3}}, {{3, 4}}, {{5, 6}, {4, 5}}, {{6, 7}, {4, 5}}, {{2, 1}}}},
    {"crowned: no capture when a chip stands right behind",
     false,
     {1, 2},
     true,
     {},
     {{3, 4}, {4, 5}},
     {{{2, 3}}, {{2, 1}}}},
    {"crowned second side flies down to the edge",
     true,
     {2, 7},
     true,
     {},
     {{4, 5}},
     {{{3, 6}},
      {{5, 4}, {4, 5}},
      {{6, 3}, {4, 5}},
      {{7, 2}, {4, 5}},
      {{8, 1}, {4, 5}},
      {{1, 8}},
      {{3, 8}},
      {{1, 6}}}},
};

class MoveGeneration : public numbered_test::Match {
 protected:
  MoveGeneration() {
    enter_match();
    clear_chips();
  }

  // Only adds chips, so the caller must clear the board first. The numbers 1, 2 and 9 are
  // arbitrary: lights are compared by their squares, and no score is read here.
  numbered::NumberedChip& set_up(const Position& p) {
    const board::Side& mover = p.red_moves ? kRed : kBlue;
    const board::Side& other = p.red_moves ? kBlue : kRed;
    for (At at : p.own) place(mover, at, 1);
    for (At at : p.opposing) place(other, at, 2);
    return place(mover, p.mover, 9, p.crowned);
  }

  // Turns the lights on the board back into the form the tables use, sorted so that the order of
  // creation does not matter. If a capture's `captured_id` finds no entity, the taken square
  // becomes (-1,-1), which equals no table entry, so the comparison reports it instead of reading
  // through null. The cast relies on the id naming a numbered chip.
  std::vector<Expected> shown(const board::Side& side) {
    std::vector<Expected> found;
    for (numbered::NumberedLight* l : lights(side.light_type)) {
      Expected e{{l->x_id, l->y_id}};
      if (l->is_capture) {
        auto* taken = static_cast<numbered::NumberedChip*>(world->get(l->captured_id));
        e.takes = taken ? At{taken->x_id, taken->y_id} : At{-1, -1};
      }
      found.push_back(e);
    }
    std::sort(found.begin(), found.end());
    return found;
  }
};

TEST_F(MoveGeneration, SelectionShowsEveryLegalDestinationAndNothingElse) {
  for (const Position& p : kSelections) {
    SCOPED_TRACE(p.what);
    clear_chips();
    const board::Side& side = p.red_moves ? kRed : kBlue;
    numbered::NumberedChip& chip = set_up(p);
    // Reset by hand for each case: a 1 left by an earlier selection would hide one that failed to
    // set the flag, and would break the blocked man, who must leave it at 0.
    g().touch_move = 0;
    chip.select();

    std::vector<Expected> expected = p.lights;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown(side), expected);
    // One marker on the chip's own square for every light.
    EXPECT_EQ(world->count(board::kActiveChip), static_cast<int>(expected.size()));
    world->each(board::kActiveChip, [&](engine::Entity& m) {
      EXPECT_EQ(m.x, chip.x);
      EXPECT_EQ(m.y, chip.y);
    });
    EXPECT_EQ(g().touch_move, expected.empty() ? 0 : 1);
    // The cases share one match, so lights and markers left standing would be counted again in the
    // next case.
    world->destroy_all(side.light_type);
    world->destroy_all(board::kActiveChip);
  }
}

// The two jumps mirror each other through the centre of the board: (3,4) over (4,5) becomes (6,5)
// over (5,4), since each coordinate turns into 9 minus itself. Both sides thus capture in their
// own forward direction.
TEST_F(MoveGeneration, ACaptureLightNamesItsChipItsSignAndShowsTheCapturePicture) {
  struct Jump {
    const board::Side* side;
    const board::Side* other;
    At from, over, to;
  };
  for (const Jump& j :
       {Jump{&kBlue, &kRed, {3, 4}, {4, 5}, {5, 6}}, Jump{&kRed, &kBlue, {6, 5}, {5, 4}, {4, 3}}}) {
    clear_chips();
    const board::Side* side = j.side;
    auto& mover = place(*side, j.from, 4);
    auto& victim = place(*j.other, j.over, 8);
    const At to = j.to;
    mover.select();
    numbered::NumberedLight* capture = light_at(side->light_type, to);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->is_capture, 1);
    EXPECT_EQ(capture->captured_id, victim.id());
    EXPECT_EQ(capture->parent_id, mover.id());
    // `operator_id` must name the sign under the landing square, not the one under the mover or
    // the taken chip; the matching coordinates below prove it.
    const engine::Entity* sign = world->get(capture->operator_id);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->type_name(), "operator");
    EXPECT_EQ(sign->x, capture->x);
    EXPECT_EQ(sign->y, capture->y);
    EXPECT_EQ(capture->picture, world->picture(side->capture_light_picture.name));
    for (numbered::NumberedLight* l : lights(side->light_type)) {
      // What remains are plain steps, such as (2,5) for the first side. They must carry no ids, so
      // that nothing can be taken or scored through them.
      if (l->is_capture) continue;
      EXPECT_EQ(l->picture, world->picture(side->light_type.name()));
      EXPECT_EQ(l->captured_id, engine::kNoEntity);
      EXPECT_EQ(l->operator_id, engine::kNoEntity);
    }
    world->destroy_all(side->light_type);
  }
}

TEST_F(MoveGeneration, ContinuationOffersCapturesOnlyAndCountsThem) {
  struct Case {
    const char* what;
    bool crowned;
    std::vector<At> opposing;
    std::vector<Expected> lights;
  };
  // The chip stands on (4,5). The man jumps back over (3,4) to (2,3) and forward over (5,6) to
  // (6,7), while the crowned chip passes the empty (3,4) to take (2,3) and land on (1,2).
  const Case cases[] = {
      {"man, backwards too", false, {{3, 4}, {5, 6}}, {{{2, 3}, {3, 4}}, {{6, 7}, {5, 6}}}},
      {"crowned, far along the diagonal it came from", true, {{2, 3}}, {{{1, 2}, {2, 3}}}},
      {"nothing to take", true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_chips();
    for (At at : c.opposing) place(kRed, at, 2);
    auto& chip = place(kBlue, {4, 5}, 6, c.crowned);
    // The scan's count is checked against the number of lights, so it has to start from zero in
    // each case.
    g().moves = 0;
    show_further_captures(chip, c.crowned);
    std::vector<Expected> expected = c.lights;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown(kBlue), expected);
    EXPECT_EQ(g().moves, static_cast<int>(expected.size()));
    world->destroy_all(numbered::kBlueLight);
    world->destroy_all(board::kActiveChip);
  }
}

// The man on (4,3) gets a plain light on (3,4) and a capture on (6,5), yet `moves` becomes 1:
// plain steps are not counted. The crowned chip on the same square gets three capture lights and
// still leaves the count at 0.
TEST_F(MoveGeneration, OnlyAMansFullScanCountsItsCaptures) {
  place(kRed, {5, 4}, 2);
  auto& man = place(kBlue, {4, 3}, 6);
  g().moves = 0;
  man.select();
  EXPECT_EQ(g().moves, 1);
  // Removed so that the total of 10 at the end covers the second selection alone.
  world->destroy_all(numbered::kBlueLight);
  man.is_dama = 1;
  g().moves = 0;
  man.select();
  EXPECT_EQ(g().moves, 0);
  EXPECT_EQ(world->count(numbered::kBlueLight), 10);  // 7 plain, 3 captures beyond (5,4)
}

}  // namespace
