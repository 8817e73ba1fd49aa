#include "match/results.h"

#include <string>
#include <utility>
#include <vector>

#include "common/globals.h"
#include "common/table_button.h"
#include "engine/cached_text.h"
#include "engine/fonts.h"
#include "engine/number.h"

namespace match {
namespace {

constexpr double kResultY = 160;
constexpr double kScoreLineY = 200;
constexpr Point kPlayAgainAt{280, 290};
constexpr Point kBackToMenuAt{520, 290};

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
    const std::string& line = shown_.of(
        common::globals(world()).*score_,
        [this](engine::Fraction value) { return caption_ + engine::format_number(value); });
    canvas.text(engine::Font::font3, line, common::kMidX, kScoreLineY, 0xFFFFFF);
  }

 private:
  std::string caption_;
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
    if (scores_of.empty()) return;
    const common::Globals& g = common::globals(world());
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

void play_again(engine::World& world) { world.restart_screen(); }

// Guarded like a question's answers: the result must be seen before it is pressed away.
constexpr common::ButtonDef result_button(engine::TypeName type, common::Action action,
                                          const char* screen = nullptr) {
  return {
      .type = type, .action = action, .screen = screen, .guard_frames = common::kAnswerGuardFrames};
}

const common::ButtonDef kResultButtons[] = {
    result_button(kPlayAgainMulti, play_again),
    result_button(kBackMenuMulti, nullptr, "rm_menu"),
    result_button(kPlayAgainMultiDama, play_again),
    result_button(kBackMenuMultiDama, nullptr, "rm_menu"),
};

}  // namespace

// Each ending's sentence: the text before the side's name and after it.
struct EndingWords {
  const char* before;
  const char* after;
};
constexpr EndingWords kEndingWords[] = {
    {"", " took the last chip"},             // last_chip
    {"Time up: ", " has the higher score"},  // time_up
    {"Time up: equal scores go to ", ""},    // time_up_tie
    {"", " ran out of time"},                // turn_clock
    {"", " cannot move"},                    // no_move
    {"", " surrendered"},                    // surrender
};

std::string ending_text(const ResultsKind& results, Ending ending) {
  const EndingWords& words = kEndingWords[static_cast<size_t>(ending.why)];
  return words.before + std::string(results.side_names[static_cast<size_t>(ending.side)]) +
         words.after;
}

void show_result_display(engine::World& world, const ResultsKind& results, int result_frame,
                         Ending ending) {
  engine::Entity& result = world.create(kResult, common::kMidX, kResultY);
  if (!results.result_picture.empty()) result.picture = world.picture(results.result_picture);
  result.frame = result_frame;
  world.debug("result: ", ending_text(results, ending), " (frame ", result_frame, ")");
  for (const ResultsKind::ScoreLine& line : results.score_lines)
    if (line.result_frame == result_frame) world.create(line.line, 0, 0);
  if (results.reason) {
    auto& reason = world.create_as<ReasonLine>(kResultReason, common::kMidX, results.reason->y);
    reason.text = ending_text(results, ending);
    if (results.reason->with_scores)
      reason.scores_of = {std::string(results.side_names[0]), std::string(results.side_names[1])};
  }
  world.create(results.play_again, kPlayAgainAt.x, kPlayAgainAt.y);
  world.create(results.back_to_menu, kBackToMenuAt.x, kBackToMenuAt.y);
}

void register_results(engine::World& world) {
  world.add_type<Overlay>(kWhite, "white", kOverlayDepth);
  world.add_type<engine::Entity>(kResult, "result", kOverlayDepth);
  world.add_type<ReasonLine>(kResultReason, "", kOverlayDepth);
  world.add_type<ScoreLine>(kP1Score, "", kOverlayDepth,
                            "Player 1 Score : ", &common::Globals::p1_score);
  world.add_type<ScoreLine>(kP2Score, "", kOverlayDepth,
                            "Player 2 Score : ", &common::Globals::p2_score);
  common::add_buttons(world, kResultButtons, kOverlayDepth);
}

}  // namespace match
