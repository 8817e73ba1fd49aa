#include "match/results.h"

#include <string>

#include "common/globals.h"
#include "common/table_button.h"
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
    const engine::Fraction value = common::globals(world()).*score_;
    canvas.text(engine::Font::font3, caption_ + engine::format_number(value), common::kMidX,
                kScoreLineY, 0xFFFFFF);
  }

 private:
  std::string caption_;
  engine::Fraction common::Globals::*score_;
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

void show_result_display(engine::World& world, const ResultsKind& results, int result_frame) {
  engine::Entity& result = world.create(kResult, common::kMidX, kResultY);
  if (!results.result_picture.empty()) result.picture = world.picture(results.result_picture);
  result.frame = result_frame;
  for (const ResultsKind::ScoreLine& line : results.score_lines)
    if (line.result_frame == result_frame) world.create(line.line, 0, 0);
  world.create(results.play_again, kPlayAgainAt.x, kPlayAgainAt.y);
  world.create(results.back_to_menu, kBackToMenuAt.x, kBackToMenuAt.y);
}

void register_results(engine::World& world) {
  world.add_type<Overlay>(kWhite, "white", kOverlayDepth);
  world.add_type<engine::Entity>(kResult, "result", kOverlayDepth);
  world.add_type<ScoreLine>(kP1Score, "", kOverlayDepth,
                            "Player 1 Score : ", &common::Globals::p1_score);
  world.add_type<ScoreLine>(kP2Score, "", kOverlayDepth,
                            "Player 2 Score : ", &common::Globals::p2_score);
  common::add_buttons(world, kResultButtons, kOverlayDepth);
}

}  // namespace match
