/*
 * Drives the theme screens by clicks and frames and checks two separate states: a choice, which a
 * step button changes at once, and the picture ids, which take up the choices only on `done`.
 * `Themes` goes through the front end and reads the globals, the display's frame or the backdrops
 * of a match opened afterwards. `ThemedMatch` starts from the match fixture instead, so that it
 * can play a move and see the crowned picture too. One test stands apart and compares the board
 * previews in the embedded SVG with the chips of a running match.
 */
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "assets/embedded.h"
#include "numbered/pieces.h"
#include "numbered/sides.h"
#include "tests/frontend/fixture.h"
#include "tests/numbered/fixture.h"

namespace frontend_test {
namespace {

// One click and its outcome: with the choice at `from`, pressing `button` must leave it at `to`,
// and the `display` entity's frame must follow.
struct Stepping {
  const char* screen;
  const char* button;
  // A pointer to member, so that one loop can set and read whichever choice the row names.
  int common::Globals::*choice;
  int from, to;
  const char* display;
};

// Each choice's ring, at both of its ends and in the middle.
const Stepping kSteps[] = {
    {"rm_game_chips", "chip1_incre", &common::Globals::p1_chip_set_choice, 3, 1, "chip1_choices"},
    {"rm_game_chips", "chip1_incre", &common::Globals::p1_chip_set_choice, 1, 2, "chip1_choices"},
    {"rm_game_chips", "chip1_decre", &common::Globals::p1_chip_set_choice, 1, 3, "chip1_choices"},
    {"rm_game_chips", "chip2_incre", &common::Globals::p2_chip_set_choice, 3, 1, "chip2_choices"},
    {"rm_game_chips", "chip2_decre", &common::Globals::p2_chip_set_choice, 2, 1, "chip2_choices"},
    {"rm_game_board", "board_decre", &common::Globals::board_choice, 1, 2, "board_choices"},
    {"rm_game_board", "board_incre", &common::Globals::board_choice, 2, 1, "board_choices"},
    {"rm_game_background", "sidebar_incre", &common::Globals::sidebar_choice, 1, 2,
     "sidebar_choices"},
    {"rm_game_background", "sidebar_decre", &common::Globals::sidebar_choice, 1, 2,
     "sidebar_choices"},
};

class Themes : public FrontEnd {
 protected:
  // The picture ids the game reads, in one line.
  std::string applied() {
    const common::Globals& g = globals();
    std::string ids;
    // The space after each id keeps neighbours apart: 1 then 12 would otherwise read the same as
    // 11 then 2.
    for (int id : {g.p1_chip_picture, g.p1_crowned_picture, g.p2_chip_picture, g.p2_crowned_picture,
                   g.board_picture, g.sidebar_picture})
      ids += std::to_string(id) + " ";
    return ids;
  }
};

// A chip as a board shows it: which side, where, and its number.
using Placed = std::tuple<bool /*first side*/, int /*column*/, int /*row*/, int /*number*/>;

// Each board preview shows the start of a standard match: the same chips on the same squares.
TEST_F(Themes, EachBoardPreviewShowsTheStartOfAStandardMatch) {
  open("rm_game");
  std::set<Placed> match;
  for (const auto& [type, first] :
       {std::pair{numbered::kBlueChip, true}, {numbered::kRedChip, false}})
    world->each(type, [&](const engine::Entity& chip) {
      // Squares are 50 pixels wide and rows count upwards from the bottom: x 85 is column 1, y 425
      // is row 1 and y 75 is row 8.
      match.emplace(first, static_cast<int>(std::lround((chip.x - 35) / 50)),
                    static_cast<int>(std::lround(9 - (chip.y - 25) / 50)), chip.frame);
    });
  // Without this, two empty sets would compare equal below and the test would pass on nothing.
  ASSERT_EQ(match.size(), 24u);

  const std::string svg(assets::file("svg/board_choices.svg"));
  // A preview chip: its place on the preview's 20-pixel squares, its body and its number.
  const std::regex chip(
      R"re(translate\(([0-9.]+) ([0-9.]+)\) scale\(0\.38\)">[^]*?body_(blue|red)_1[^]*?>(\d+)</text>)re");
  for (const char* set : {"set s1", "set s2"}) {
    SCOPED_TRACE(set);
    const size_t from = svg.find(set);
    ASSERT_NE(from, std::string::npos);
    // For the last set `find` gives npos, the largest size_t, so the minimum falls back to the end
    // of the text.
    const size_t to = std::min(svg.find("<g class=\"set", from + 1), svg.size());
    const std::string preview = svg.substr(from, to - from);
    std::set<Placed> shown;
    for (std::sregex_iterator m(preview.begin(), preview.end(), chip), end; m != end; ++m) {
      // The same column and row numbers from the preview's scale: x 70.5 is column 1 and 90.5
      // column 2, while y 15.7 is row 8 and 155.7 is row 1.
      shown.emplace(
          (*m)[3] == "blue", static_cast<int>(std::lround((std::stod((*m)[1]) - 70.5) / 20)) + 1,
          8 - static_cast<int>(std::lround((std::stod((*m)[2]) - 15.7) / 20)), std::stoi((*m)[4]));
    }
    EXPECT_EQ(shown, match);
  }
}

TEST_F(Themes, SteppingWalksTheRingAndShowsTheChoiceButAppliesNothing) {
  for (const Stepping& s : kSteps) {
    SCOPED_TRACE(std::string(s.button) + " from " + std::to_string(s.from));
    launch();
    // Set before the screen is entered, because the display is expected to show this value on
    // arrival and not only after a click.
    globals().*s.choice = s.from;
    world->queue_goto(s.screen);
    run(1);
    EXPECT_EQ(entity(s.display).frame, s.from);
    const std::string applied_before = applied();
    // Drops what was heard up to here, so that the one click counted below is the button's.
    world->take_sounds_started();
    click(s.button);
    EXPECT_EQ(globals().*s.choice, s.to);
    EXPECT_EQ(entity(s.display).frame, s.to);
    EXPECT_EQ(applied(), applied_before);
    EXPECT_EQ(clicks_heard(), 1);
  }
}

// One step on each side gives both the same choice, yet each side keeps a picture of its own: 77
// for the first, 84 for the second.
TEST_F(Themes, ChoosingTheSameSetForBothSidesIsAllowed) {
  open("rm_game_chips");
  click("chip1_incre");
  click("chip2_incre");
  click("done");
  EXPECT_EQ(world->screen(), "rm_theme_changer");
  EXPECT_EQ(globals().p1_chip_picture, 77);
  EXPECT_EQ(globals().p2_chip_picture, 84);
}

TEST_F(Themes, BackLeavesTheChoiceOnShowUnappliedUntilALaterDoneOnAnySubScreen) {
  open("rm_game_board");
  click("board_incre");
  click("back_themechanger");
  EXPECT_EQ(world->screen(), "rm_theme_changer");
  click("game_board");
  // Frame 2 on return shows that going back kept the stepped choice, although nothing has applied
  // it.
  EXPECT_EQ(entity("board_choices").frame, 2);

  world->queue_goto("rm_game");
  run(1);
  // Backdrop 1 is the board; picture 3 is still the one from before the step.
  EXPECT_EQ(world->backdrop(1), world->pictures().backdrop_by_id(3));

  world->queue_goto("rm_game_chips");
  run(1);
  // `done` on the chips screen applies the board choice as well, so the next match has picture 4.
  // The sidebar was never stepped and stays at 1.
  click("done");
  world->queue_goto("rm_game");
  run(1);
  EXPECT_EQ(world->backdrop(1), world->pictures().backdrop_by_id(4));
  EXPECT_EQ(world->backdrop(0), world->pictures().backdrop_by_id(1));
}

TEST_F(Themes, DoneAppliesTheSidebarToTheNextMatch) {
  open("rm_game_background");
  click("sidebar_incre");
  click("done");
  world->queue_goto("rm_game");
  run(1);
  EXPECT_EQ(world->backdrop(0), world->pictures().backdrop_by_id(2));
}

// Applied to a real match: the men and a chip crowned in it wear the chosen set.
class ThemedMatch : public numbered_test::Match {
 protected:
  void click_button(const char* type) {
    // The ASSERT returns from this helper only, which therefore has to return void; the calling
    // test is marked failed but runs on.
    const engine::Entity* button = world->first(world->type_named(type));
    ASSERT_NE(button, nullptr) << type;
    click(button->x, button->y);
  }
};

TEST_F(ThemedMatch, PlayerTwoSetTwoAndDoneDressTheNextMatch) {
  world->queue_goto("rm_game_chips");
  run(1);
  click_button("chip2_incre");
  click_button("done");
  // The match is entered after `done`, as the chips are checked for the pictures applied before it
  // began.
  enter_match();

  const engine::PictureRef man = world->pictures().sprite_by_id(84);
  EXPECT_EQ(world->count(numbered::kRedChip), 12);
  world->each(numbered::kRedChip, [&](engine::Entity& chip) { EXPECT_EQ(chip.picture, man); });
  world->each(numbered::kBlueChip, [&](engine::Entity& chip) {
    EXPECT_EQ(chip.picture, world->pictures().sprite_by_id(75));
  });

  clear_chips();
  // Turn 0 gives the move to red, whose man on (2,2) is one step from row 1, where it is crowned.
  g().turn = 0;
  auto& chip = place(numbered::kRed, {2, 2}, 4);
  EXPECT_EQ(chip.picture, man);
  press({2, 2});
  press({3, 1});
  settle();
  EXPECT_EQ(chip.is_dama, 1);
  // 85 is the crowned picture that goes with man 84, so crowning stays within the chosen set.
  EXPECT_EQ(chip.picture, world->pictures().sprite_by_id(85));
}

}  // namespace
}  // namespace frontend_test
