#include "numbered/cues.h"

#include "board/board.h"
#include "engine/canvas.h"
#include "engine/fonts.h"

namespace numbered {
namespace {

constexpr int kCueDepth = -10;  // over the chips and lights, under banners and dialogs

// Text that rises a little each frame and goes when its life is over.
class FloatingText : public engine::Entity {
 public:
  void on_create() override { set_timer(0, 1); }
  void on_timer(int /*index*/) override {
    y -= rise;
    if (++age >= life) return destroy();
    set_timer(0, 1);
  }
  void on_draw(engine::Canvas& canvas) override {
    canvas.text(font, text, static_cast<float>(x), static_cast<float>(y), colour);
  }
  void fields(engine::Fields& out) const override { out.text("text", text); }

  std::string text;
  engine::Rgb colour = 0xFFFFFF;
  engine::Font font = engine::Font::font0;
  int life = 60;
  double rise = 0;
  int age = 0;
};

constexpr const char* kSignSymbols[] = {"+", "\u2212", "\u00D7", "\u00F7"};

// A number with a true minus sign.
std::string signed_text(engine::Fraction value) {
  std::string text = engine::format_number(value);
  return text.starts_with('-') ? "\u2212" + text.substr(1) : text;
}

}  // namespace

std::string capture_score_text(int sign, engine::Fraction amount, engine::Fraction new_score) {
  constexpr int kTimes = 2;
  if (sign < kTimes) return (amount < engine::Fraction(0) ? "" : "+") + signed_text(amount);
  return kSignSymbols[sign] + signed_text(amount) + " \u2192 " + signed_text(new_score);
}

void show_capture_score(engine::World& world, const board::Side& side, int sign,
                        engine::Fraction amount, engine::Fraction new_score, double x, double y) {
  // The sides' chip colours, lifted so that they read on the dark squares.
  constexpr engine::Rgb kFirstSideColour = 0x7FB0FF, kSecondSideColour = 0xFF867D;
  constexpr double kAboveTheChip = 34;
  auto& cue = world.create_as<FloatingText>(kCaptureScore, x, y - kAboveTheChip);
  cue.text = capture_score_text(sign, amount, new_score);
  cue.colour = side.code == board::kFirstSide ? kFirstSideColour : kSecondSideColour;
  cue.rise = 0.4;
}

void show_touch_move_note(engine::World& world) {
  constexpr double kNoteX = 260, kNoteY = 6;  // over the board, above its top row
  constexpr engine::Rgb kAccent = 0xF2C94C;
  constexpr int kNoteFrames = 90;
  world.destroy_all(kTouchMoveNote);
  auto& note = world.create_as<FloatingText>(kTouchMoveNote, kNoteX, kNoteY);
  note.text = "The selected chip must move";
  note.colour = kAccent;
  note.font = engine::Font::font2;
  note.life = kNoteFrames;
}

void register_cues(engine::World& world) {
  world.add_type<FloatingText>(kCaptureScore, "", kCueDepth);
  world.add_type<FloatingText>(kTouchMoveNote, "", kCueDepth);
}

}  // namespace numbered
