/*
 * Steps through a finished game turn by turn on the match's own board. Creating a Review divides
 * the controller's record into turns, opens the move list with its buttons and shows the last
 * turn; after that every move goes through go_to, which works out the position afresh and puts it
 * on the board. The sidebar and the caption read the Review each time they are drawn, so they
 * follow without being told. A match played here hides its result meanwhile and gets it back on
 * closing, while a game file's review leaves for the main menu.
 */
#include "match/review.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/notation.h"
#include "common/table_button.h"
#include "engine/canvas.h"
#include "engine/text.h"
#include "match/board_view.h"
#include "match/controller.h"
#include "match/export.h"
#include "match/move_list.h"
#include "match/results.h"
#include "match/undo.h"

namespace match {
namespace {

constexpr int kReviewDepth = -16;  // with the move list's buttons, over its panel

// The step buttons stand in a footer of the move list's panel, under the caption; the way back
// takes the pause's place.
constexpr double kFooter = 64;
constexpr double kCaptionDrop = 6;  // from the footer's top
constexpr double kStepsRaise = 24;  // from the panel's bottom
constexpr double kStepSpacing = 40;
constexpr Point kBackAt{770, 28};
// The export takes the hint's place, which a finished match no longer offers: by board::Game.
constexpr Point kExportAt[] = {{752, 72}, {124, 195}};

constexpr engine::TypeName kStepButtons[] = {kReviewFirst, kReviewPrevious, kReviewNext,
                                             kReviewLast};

// Null means that no review is open; the callers below rely on that to do nothing.
Review* review_of(engine::World& world) { return world.first_as<Review>(kReviewNull); }

// Drawn as deep as the match's own sidebar, so the move list's panel covers what it covers
// there.
class ReviewStanding : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override {
    Controller* controller = current_controller(world());
    const Review* review = review_of(world());
    // Scores, counts and turn are taken from the position shown, not from the globals, which hold
    // the match's end. The final false keeps the clocks from running.
    if (controller && review)
      controller->draw_standing(canvas, standing_at(controller->kind(), review->shown()), false);
  }
};

// The result's own entities, hidden while the review stands in its place.
std::vector<engine::TypeName> result_card(const MatchKind& kind) {
  // Opening and closing both use this list, so what is hidden is also what comes back. Every score
  // line of the kind is named, whichever of them the result created.
  std::vector<engine::TypeName> types{kWhite,
                                      kResult,
                                      kResultReason,
                                      kHelpLine,
                                      kReview,
                                      kind.results->play_again,
                                      kind.results->back_to_menu};
  for (const ResultsKind::ScoreLine& line : kind.results->score_lines) types.push_back(line.line);
  return types;
}

// May ask for a turn before the start or past the end, as go_to clamps it.
void step_by(engine::World& world, int turns) {
  if (Review* review = review_of(world)) review->go_to(review->turn() + turns);
}
void to_first(engine::World& world) {
  if (Review* review = review_of(world)) review->go_to(0);
}
void to_previous(engine::World& world) { step_by(world, -1); }
void to_next(engine::World& world) { step_by(world, 1); }
void to_last(engine::World& world) {
  if (Review* review = review_of(world)) review->go_to(review->turns());
}

// A match's review gives way to its result; a game file's to the main menu.
void leave_review(engine::World& world) {
  const Review* review = review_of(world);
  // Only a review made by review_game holds a game.
  if (review && review->game()) return world.goto_screen("rm_menu");
  close_review(world);
}

const common::ButtonDef kResultButton[] = {
    {.type = kReview, .action = open_review, .guard_frames = common::kAnswerGuardFrames},
};
const common::ButtonDef kButtons[] = {
    {.type = kReviewFirst, .action = to_first},    {.type = kReviewPrevious, .action = to_previous},
    {.type = kReviewNext, .action = to_next},      {.type = kReviewLast, .action = to_last},
    {.type = kReviewBack, .action = leave_review},
};

}  // namespace

void Review::on_create() {
  // Used unchecked: whoever creates a Review must first make sure that there is a controller, as
  // open_review and review_game do.
  const Controller* controller = current_controller(world());
  const board::Record& record = controller->record();
  // The leading 0 is the start, which is why turns() is the size less one. Turns of 1, 3 and 1
  // steps give 0, 1, 4, 5, so showing turn 2 plays 4 steps.
  turn_ends_ = {0};
  for (std::span<const board::Move> turn : board::turns_of(record.start, record.steps))
    turn_ends_.push_back(turn_ends_.back() + turn.size());
  const MoveListPanel& panel = open_move_list(world(), kFooter);
  // Centres the four buttons on the panel: the offsets are -60, -20, 20 and 60.
  for (size_t i = 0; i < std::size(kStepButtons); ++i)
    world().create(kStepButtons[i], panel.x + kStepSpacing * (static_cast<double>(i) - 1.5),
                   panel.bottom() - kStepsRaise);
  world().create(kReviewBack, kBackAt.x, kBackAt.y);
  world().create(kReviewStanding, 0, 0);
  const Point& export_at = kExportAt[static_cast<size_t>(record.start.game)];
  world().create(kExportGame, export_at.x, export_at.y);
  // Has to come last, as it needs the turn ends and marks the turn in the panel opened above.
  go_to(turns());
}

// The chips are frozen as the match left them, and drawn so.
void Review::go_to(int turn) {
  const Controller* controller = current_controller(world());
  turn_ = std::clamp(turn, 0, turns());
  const MatchKind& kind = controller->kind();
  // Worked out from the record each time, not from the position shown before, so a jump of any
  // length in either direction takes the same path.
  shown_ = board::position_after(controller->record(), turn_ends_[static_cast<size_t>(turn_)]);
  show_position(world(), kind, shown_);
  // After show_position, so that the chips are frozen as that call leaves them.
  for (const board::Side* side : {kind.first, kind.second}) world().deactivate(side->chip_type);
  // The list counts turns from 0: turn 1 marks entry 0, and the start passes -1, which is no
  // turn's entry.
  if (auto* panel = world().first_as<MoveListPanel>(kMoveListPanel)) panel->mark(turn_ - 1);
}

void Review::on_draw(engine::Canvas& canvas) {
  constexpr engine::Rgb kCaptionColour = 0xC9D6E3;
  const MoveListPanel* panel = world().first_as<MoveListPanel>(kMoveListPanel);
  // The caption is placed by the panel, so without one there is nothing to draw.
  if (!panel) return;
  const std::string& caption = caption_.of({turn_, turns()}, [](std::pair<int, int> at) {
    if (at.first == 0) return std::string(engine::tr("The start"));
    // Turn 3 of 12 reads "Move 3 of 12" in English; a translation may place the two numbers in its
    // own order.
    return engine::fill(
        engine::fill(engine::tr("Move {turn} of {turns}"), "turn", std::to_string(at.first)),
        "turns", std::to_string(at.second));
  });
  canvas.text(engine::Font::font2_13, caption, static_cast<float>(panel->x),
              static_cast<float>(panel->bottom() - kFooter + kCaptionDrop), kCaptionColour);
}

void Review::fields(engine::Fields& out) const {
  out.number("turn", turn_);
  out.number("turns", turns());
}

void open_review(engine::World& world) {
  const Controller* controller = current_controller(world);
  // A second press must not create another Review over the first.
  if (!controller || review_of(world)) return;
  for (engine::TypeName type : result_card(controller->kind())) world.deactivate(type);
  world.deactivate(board::kLastMove);
  // The rest of the opening happens in Review::on_create.
  world.create(kReviewNull, 0, 0);
}

void close_review(engine::World& world) {
  Review* review = review_of(world);
  if (!review) return;
  // Puts the board back to the match's end while the move list is still there; the result returns
  // over that position.
  review->go_to(review->turns());
  for (engine::TypeName type : kStepButtons) world.destroy_all(type);
  for (engine::TypeName type : {kReviewBack, kReviewStanding, kExportGame, kExportNote})
    world.destroy_all(type);
  close_move_list(world);
  for (engine::TypeName type : result_card(current_controller(world)->kind())) world.activate(type);
  world.activate(board::kLastMove);
  review->destroy();
}

void review_game(engine::World& world, gamefile::Game game) {
  Controller* controller = current_controller(world);
  if (!controller) return;
  // Before the Review is created, because its on_create reads the controller's record, and before
  // `game` is moved from in the next statement.
  controller->show_game(game.record);
  world.create_as<Review>(kReviewNull, 0, 0).game_ = std::move(game);
}

void register_review(engine::World& world) {
  // The result's button lies at the overlay's depth with the other result buttons, the step
  // buttons at the move list's, hence two tables.
  common::add_buttons(world, kResultButton, kOverlayDepth);
  common::add_buttons(world, kButtons, kReviewDepth);
  world.add_type<Review>(kReviewNull, "", kReviewDepth);
  world.add_type<ReviewStanding>(kReviewStanding, "", 0);
}

}  // namespace match
