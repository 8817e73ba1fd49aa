#include "match/results.h"

#include <string>

#include "engine/fonts.h"
#include "engine/number.h"
#include "game/button.h"
#include "game/globals.h"

namespace match {
namespace {

constexpr double kMidX = engine::kScreenWidth / 2.0;
constexpr double kResultY = 160;
constexpr double kScoreLineY = 200;

class Overlay : public engine::Entity {
 public:
  void on_create() override { alpha = 0.8; }
};

// Draws the winner's score, nothing else.
class ScoreLine : public engine::Entity {
 public:
  ScoreLine(const char* caption, engine::Fraction game::Globals::*score)
      : caption_(caption), score_(score) {}

  void on_draw(engine::Canvas& canvas) override {
    const engine::Fraction value = game::globals(world()).*score_;
    canvas.text(engine::Font::font3, caption_ + engine::format_number(value), kMidX, kScoreLineY,
                0xFFFFFF);
  }

 private:
  std::string caption_;
  engine::Fraction game::Globals::*score_;
};

class PlayAgain : public game::Button {
 protected:
  void act() override { world().restart_screen(); }
};

class BackToMenu : public game::Button {
 protected:
  void act() override { world().goto_screen("rm_menu"); }
};

// The score line that goes with each result frame of the two-player match.
const char* score_line_for(int result_frame) {
  switch (result_frame) {
    case kFirstSideWins:
      return "p1_score";
    case kSecondSideWins:
      return "p2_score";
    default:
      return nullptr;
  }
}

}  // namespace

void show_results(engine::World& world, int result_frame) {
  world.create("result", kMidX, kResultY).frame = result_frame;
  if (const char* line = score_line_for(result_frame)) world.create(line, 0, 0);
  world.create("playagain_multi", 280, 290);
  world.create("backmenu_multi", 520, 290);
}

void register_results(engine::World& world) {
  world.add_type<Overlay>("white", "white", kOverlayDepth);
  world.add_type<engine::Entity>("result", "result", kOverlayDepth);
  world.add_type<ScoreLine>("p1_score", "", kOverlayDepth,
                            "Player 1 Score : ", &game::Globals::p1_score);
  world.add_type<ScoreLine>("p2_score", "", kOverlayDepth,
                            "Player 2 Score : ", &game::Globals::p2_score);
  world.add_type<PlayAgain>("playagain_multi", "playagain_multi", kOverlayDepth);
  world.add_type<BackToMenu>("backmenu_multi", "backmenu_multi", kOverlayDepth);
}

}  // namespace match
