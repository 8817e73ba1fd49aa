/*
 * Puts together what is shown when a match ends: the result picture, the winner's score, the
 * sentence giving the reason, and the buttons that lead on. What appears is decided by the kind's
 * ResultsKind and the result frame, while the text entities created here draw themselves from then
 * on. Sentences are kept in English in one table, which serves the debug line as it stands and the
 * screen through translation. The types must be registered before a result is displayed, since its
 * entities are created by type name.
 */
#include "match/results.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "common/table_button.h"
#include "engine/cached_text.h"
#include "engine/fonts.h"
#include "engine/number.h"
#include "engine/text.h"

namespace match {
namespace {

constexpr double kResultY = 160;
constexpr double kScoreLineY = 200;
constexpr Point kPlayAgainAt{280, 290};
constexpr Point kBackToMenuAt{520, 290};
constexpr Point kReviewAt{400, 350};

// The translucent white laid under every dialog and result.
class Overlay : public engine::Entity {
 public:
  void on_create() override { alpha = 0.8; }
};

// Draws the winner's score, nothing else.
class ScoreLine : public engine::Entity {
 public:
  ScoreLine(const char* caption, engine::Fraction common::Globals::*score)
      : caption_(caption), score_(score) {}

  void on_draw(engine::Canvas& canvas) override {
    // The score is the cache's key, and the lambda words the line for a given score. The globals
    // are read at each drawing, so a changed score gives a new line.
    const std::string& line =
        shown_.of(common::globals(world()).*score_, [this](engine::Fraction value) {
          return std::string(engine::tr(caption_)) + engine::format_number(value);
        });
    canvas.text(engine::Font::font3, line, common::kMidX, kScoreLineY, 0xFFFFFF);
  }

 private:
  const char* caption_;  // English
  // A pointer to member, so that one class serves both sides' score lines.
  engine::Fraction common::Globals::*score_;
  engine::CachedText<engine::Fraction> shown_;
};

// Why the match ended, and under it both scores where the kind keeps them.
class ReasonLine : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override {
    constexpr engine::Rgb kReasonColour = 0xC9D6E3, kScoresColour = 0xF6EFE2;
    constexpr float kLineGap = 22;
    canvas.text(engine::Font::font2, text, static_cast<float>(x), static_cast<float>(y),
                kReasonColour);
    // Empty where the kind shows no scores. Otherwise it must hold both names, the first side's at
    // index 0, since both are read below.
    if (scores_of.empty()) return;
    const common::Globals& g = common::globals(world());
    // Keyed by the two scores alone: the names are not part of the key, so they have to be set
    // before the first drawing and stay as they are.
    const std::string& scores = scores_shown_.of({g.p1_score, g.p2_score}, [this](auto both) {
      return scores_of[0] + " " + engine::format_number(both.first) + "   \u00B7   " +
             scores_of[1] + " " + engine::format_number(both.second);
    });
    canvas.text(engine::Font::font2, scores, static_cast<float>(x),
                static_cast<float>(y) + kLineGap, kScoresColour);
  }
  void fields(engine::Fields& out) const override { out.text("text", text); }

  std::string text;
  std::vector<std::string> scores_of;  // the sides' names, when both scores are shown

 private:
  engine::CachedText<std::pair<engine::Fraction, engine::Fraction>> scores_shown_;
};

// Restarts whichever screen the match is on, so the numbered and the classic button can share it.
void play_again(engine::World& world) { world.restart_screen(); }

// Guarded like a question's answers: the result must be seen before it is pressed away.
constexpr common::ButtonDef result_button(engine::TypeName type, common::Action action,
                                          const char* screen = nullptr) {
  return {
      .type = type, .action = action, .screen = screen, .guard_frames = common::kAnswerGuardFrames};
}

// Each button either runs an action or names a screen to go to, and leaves the other null.
const common::ButtonDef kResultButtons[] = {
    result_button(kPlayAgainMulti, play_again),
    result_button(kBackMenuMulti, nullptr, "rm_menu"),
    result_button(kPlayAgainMultiDama, play_again),
    result_button(kBackMenuMultiDama, nullptr, "rm_menu"),
};

// The sides' names: the players', then those of a match against the computer.
constexpr const char* kSideNames[] = {engine::N_("Player 1"), engine::N_("Player 2"),
                                      engine::N_("You"), engine::N_("The computer")};

// Each ending's sentence for each side it may name, in kSideNames' order: whole, so that a
// language may word it for "you" otherwise than for a player.
using EndingSentences = std::array<const char*, 4>;
// The row is the numeric value of Ending::why and the column comes from side_index, so rows must
// stay in the order of that enumeration, and a new reason needs its row at the matching place.
constexpr EndingSentences kEndingSentences[] = {
    {engine::N_("Player 1 took the last chip"), engine::N_("Player 2 took the last chip"),
     engine::N_("You took the last chip"), engine::N_("The computer took the last chip")},
    {engine::N_("Time up: Player 1 has the higher score"),
     engine::N_("Time up: Player 2 has the higher score"),
     engine::N_("Time up: You has the higher score"),
     engine::N_("Time up: The computer has the higher score")},
    {engine::N_("Time up: equal scores go to Player 1"),
     engine::N_("Time up: equal scores go to Player 2"),
     engine::N_("Time up: equal scores go to You"),
     engine::N_("Time up: equal scores go to The computer")},
    {engine::N_("Player 1 ran out of time"), engine::N_("Player 2 ran out of time"),
     engine::N_("You ran out of time"), engine::N_("The computer ran out of time")},
    {engine::N_("Player 1 cannot move"), engine::N_("Player 2 cannot move"),
     engine::N_("You cannot move"), engine::N_("The computer cannot move")},
    {engine::N_("Player 1 surrendered"), engine::N_("Player 2 surrendered"),
     engine::N_("You surrendered"), engine::N_("The computer surrendered")},
};

// Maps side 0 or 1 to a column of the names and sentences. Side 1 gives 1, "Player 2", between two
// players, and 1 + 2 = 3, "The computer", against the computer.
std::size_t side_index(const ResultsKind& results, int side) {
  return static_cast<std::size_t>(side + (results.against_computer ? 2 : 0));
}

}  // namespace

// In English, as the progress lines say it.
std::string ending_text(const ResultsKind& results, Ending ending) {
  // Neither index is checked: the reason must have a row in the table, and the side must be 0 or
  // 1.
  return kEndingSentences[static_cast<size_t>(ending.why)][side_index(results, ending.side)];
}

void show_result_display(engine::World& world, const ResultsKind& results, int result_frame,
                         Ending ending) {
  engine::Entity& result = world.create(kResult, common::kMidX, kResultY);
  // A kind that names no picture keeps the one `kResult` was registered with.
  if (!results.result_picture.empty()) result.picture = world.picture(results.result_picture);
  result.frame = result_frame;
  world.debug("result: ", ending_text(results, ending), " (frame ", result_frame, ")");
  // Lines are chosen by frame, so a result whose frame no entry names, as a draw may be, shows no
  // winner's score. They are created at 0, 0 because ScoreLine draws at fixed coordinates of its
  // own.
  for (const ResultsKind::ScoreLine& line : results.score_lines)
    if (line.result_frame == result_frame) world.create(line.line, 0, 0);
  if (results.reason) {
    auto& reason = world.create_as<ReasonLine>(kResultReason, common::kMidX, results.reason->y);
    // The whole sentence is the translation key, so it must match the table's English wording
    // exactly.
    reason.text = engine::tr(ending_text(results, ending));
    // The names come from the same columns as the sentence, so both lines speak of "You" or of
    // "Player 1" alike.
    if (results.reason->with_scores)
      reason.scores_of = {std::string(engine::tr(kSideNames[side_index(results, 0)])),
                          std::string(engine::tr(kSideNames[side_index(results, 1)]))};
  }
  // The kind supplies the button types, so each must have been registered; only the places are
  // common to all kinds.
  world.create(results.play_again, kPlayAgainAt.x, kPlayAgainAt.y);
  world.create(results.back_to_menu, kBackToMenuAt.x, kBackToMenuAt.y);
  world.create(kReview, kReviewAt.x, kReviewAt.y);
}

void register_results(engine::World& world) {
  world.add_type<Overlay>(kWhite, "white", kOverlayDepth);
  world.add_type<engine::Entity>(kResult, "result", kOverlayDepth);
  world.add_type<ReasonLine>(kResultReason, "", kOverlayDepth);
  // The caption and the member pointer are passed on to ScoreLine's constructor, which makes two
  // types out of one class. The empty picture name fits entities that draw only text.
  world.add_type<ScoreLine>(kP1Score, "", kOverlayDepth, engine::N_("Player 1 Score : "),
                            &common::Globals::p1_score);
  world.add_type<ScoreLine>(kP2Score, "", kOverlayDepth, engine::N_("Player 2 Score : "),
                            &common::Globals::p2_score);
  common::add_buttons(world, kResultButtons, kOverlayDepth);
}

}  // namespace match
