/*
 * Builds the short texts that float over the board after a capture or a touch-move refusal.
 * show_capture_score turns the numbers of a capture into two lines, the sum and the new score, and
 * hands them to a CaptureFigure that draws both on one backing. The touch-move note needs no
 * drawing of its own and uses the common floating text.
 */
#include "numbered/cues.h"

#include "board/board.h"
#include "common/note.h"
#include "engine/canvas.h"
#include "engine/fonts.h"
#include "engine/text.h"

namespace numbered {
namespace {

// Indexed by the sign: 0 adds, 1 subtracts, 2 multiplies, 3 divides.
constexpr const char* kSignSymbols[] = {"+", "\u2212", "\u00D7", "\u00F7"};

// A number with a true minus sign.
std::string signed_text(engine::Fraction value) {
  // Only a leading hyphen is replaced, so -7 gets the true minus and 7 is left as it is.
  std::string text = engine::format_number(value);
  return text.starts_with('-') ? "\u2212" + text.substr(1) : text;
}

}  // namespace

// The sign must be 0 to 3, as it indexes the symbols directly; show_capture_score checks this
// before calling. Sign 3 with 6, 3 and 2 gives "6 ÷ 3 = 2".
std::string capture_sum_text(int sign, int capturing, int captured, engine::Fraction amount) {
  return std::to_string(capturing) + " " + kSignSymbols[sign] + " " + std::to_string(captured) +
         " = " + signed_text(amount);
}

std::string new_score_text(engine::Fraction new_score) {
  return engine::fill(engine::tr("Score {score}"), "score", signed_text(new_score));
}

namespace {

// The sum over the new score, on its backing.
class CaptureFigure : public common::FloatingText {
 public:
  void on_draw(engine::Canvas& canvas) override {
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Drawn first so that both lines lie on top of it.
    canvas.sprite(world().picture("capture_figure"), 0, fx, fy);
    canvas.text(engine::Font::font0_17, text, fx, fy - 20, colour);
    canvas.text(engine::Font::font2, score, fx, fy + 2, colour);
  }
  void fields(engine::Fields& out) const override {
    // The base reports its own fields first; the score is the one this class adds.
    FloatingText::fields(out);
    out.text("score", score);
  }

  std::string score;
};

}  // namespace

void show_capture_score(engine::World& world, const board::Side& side, int sign, int capturing,
                        int captured, engine::Fraction amount, engine::Fraction new_score, double x,
                        double y) {
  // The sides' chip colours, lifted so that they read on the dark backing.
  constexpr engine::Rgb kFirstSideColour = 0x7FB0FF, kSecondSideColour = 0xFF867D;
  constexpr double kAboveTheChip = 44;
  constexpr int kSigns = 4;
  // A sign outside the table shows no cue at all.
  if (sign < 0 || sign >= kSigns) return;
  // For a chip at y 300 the figure starts at 256, with the sum drawn at 236 and the score at 258.
  auto& cue = world.create_as<CaptureFigure>(kCaptureScore, x, y - kAboveTheChip);
  cue.text = capture_sum_text(sign, capturing, captured, amount);
  cue.score = new_score_text(new_score);
  cue.colour = side.code == board::kFirstSide ? kFirstSideColour : kSecondSideColour;
  cue.rise = 0.4;
}

void show_touch_move_note(engine::World& world) {
  constexpr double kOverTheBoard = 260;
  constexpr int kNoteFrames = 90;
  common::show_note(world, kTouchMoveNote, std::string(engine::tr("The selected chip must move")),
                    kOverTheBoard, kNoteFrames);
}

void register_cues(engine::World& world) {
  // Needs its own type because it draws a backing and a second line.
  world.add_type<CaptureFigure>(kCaptureScore, "", common::kCueDepth);
  common::add_floating_text(world, kTouchMoveNote);
}

}  // namespace numbered
