/*
 * Plays a lesson row. The controller sets up the board or page and runs the opening steps; on a
 * board, a press on the learner's chip shows the lights, a press on a light stores the target and
 * starts the slide, and the arrival picks the next steps. Pieces and lights hold no flow of their
 * own: they look the controller up by its type and report to it. They share can_move, capturing
 * and the target x_end, y_end through the globals, so the target must be stored before a slide
 * starts.
 */
#include "tutorial/runner.h"

#include <cmath>

#include "board/board.h"
#include "board/chip.h"
#include "board/contrast.h"
#include "common/layout.h"
#include "common/side_dot.h"
#include "tutorial/pictures.h"
#include "tutorial/variant.h"

namespace tutorial {
namespace {

// The lesson board stands where the classic matches' does.
constexpr double kBoardOriginX = 161;
constexpr double kBoardOriginY = 25;
constexpr double kSquareSize = 50;

LessonRunner* runner(engine::World& world, const Lesson& lesson) {
  return world.first_as<LessonRunner>(lesson.controller);
}

// The learner's chip is to slide to where `target` stands.
void aim_at(common::Globals& g, const engine::Entity& target) {
  g.x_end = static_cast<int>(std::lround(target.x));
  g.y_end = static_cast<int>(std::lround(target.y));
}

// Only a flag of exactly 1 counts as captured. With the flag at 0, `no` holds because both sides
// of the comparison are false.
bool holds(Captured captured, const common::Globals& g) {
  return captured == Captured::any || (g.capturing == 1) == (captured == Captured::yes);
}

bool holds(Variant variant, const engine::World& world) {
  return variant == Variant::any || numbered_tutorial(world) == (variant == Variant::numbered);
}

}  // namespace

// --- the controller -------------------------------------------------------------------------

void LessonRunner::on_create() {
  if (lesson_->on_board)
    set_up_board();
  else
    show_page();
  play(lesson_->opening);
}

// The pieces come after the board because they take their positions from its squares. The flags
// are reset only where the row asks for it.
void LessonRunner::set_up_board() {
  common::Globals& g = common::globals(world());
  if (lesson_->resets_can_move) g.can_move = 1;
  if (lesson_->resets_capturing) g.capturing = 0;
  g.x_end = 0;
  g.y_end = 0;
  show_instruction(lesson_->instruction);
  if (lesson_->overlay_before_board) lay_overlay();
  board::set_up_numbered_first_side(world());
  board::set_up_numbered_second_side(world());
  board::create_board(world(), kBoardOriginX, kBoardOriginY, kSquareSize);
  place_pieces();
  if (!lesson_->overlay_before_board) lay_overlay();
  hide_button();
}

void LessonRunner::show_page() {
  show_instruction(lesson_->instruction);
  world().create(*lesson_->page_picture, common::kMidX, common::kMidY + kPagePictureDrop);
}

void LessonRunner::lay_overlay() {
  if (numbered_tutorial(world())) world().create(kOperatorBg, common::kMidX, common::kMidY);
}

void LessonRunner::place_pieces() {
  common::Globals& g = common::globals(world());
  for (const PieceDef& piece : lesson_->pieces) {
    // The lookup takes the column first, while the lesson tables write the row first.
    const board::Square& square = board::square(world(), piece.column, piece.row);
    // Overwritten on each turn, so it ends as the id of the last piece placed.
    g.chip = world().create(piece.type, square.x, square.y).id();
  }
}

void LessonRunner::hide_button() {
  const auto& hidden =
      numbered_tutorial(world()) ? lesson_->hidden_in_numbered : lesson_->hidden_in_classic;
  if (hidden) world().deactivate(*hidden);
}

void LessonRunner::show_instruction(engine::TypeName instruction) {
  // The first call finds nothing to remove, as instruction_ starts as kNoEntity. Storing the new
  // id below lets the next call replace it.
  if (engine::Entity* shown = world().get(instruction_)) shown->destroy();
  const bool beside_board = lesson_->on_board;
  engine::Entity& shown =
      world().create(instruction, beside_board ? kLessonInstructionX : common::kMidX,
                     beside_board ? kLessonInstructionY : kPageInstructionY);
  // Each instruction has a frame for each tutorial, worded for its game.
  shown.frame = numbered_tutorial(world()) ? 0 : 1;
  instruction_ = shown.id();
}

void LessonRunner::show_lights(int wave) {
  for (const LightDef& light : lesson_->lights) {
    if (light.wave != wave) continue;
    const board::Square& square = board::square(world(), light.column, light.row);
    world().create(light.type, square.x, square.y);
  }
}

void LessonRunner::clear_lights() {
  for (const LightDef& light : lesson_->lights) world().destroy_all(light.type);
}

// Dereferenced without a check, so callers need a board lesson whose first piece is still in the
// world.
engine::Entity& LessonRunner::learner() { return *world().first(lesson_->pieces.front().type); }

// Works once per set-up: clearing can_move at the end makes further presses do nothing, so the
// lights aren't created twice.
void LessonRunner::learner_pressed() {
  common::Globals& g = common::globals(world());
  if (g.can_move != 1) return;
  world().play_sound("snd_button");
  if (lesson_->second_instruction) show_instruction(*lesson_->second_instruction);
  show_lights(1);
  g.can_move = 0;
}

// The position is read from the pressed light before clear_lights destroys it along with the
// others. `light` itself belongs to the lesson table and can still be read afterwards.
void LessonRunner::light_pressed(const LightDef& light, const engine::Entity& pressed) {
  common::Globals& g = common::globals(world());
  world().play_sound("snd_eat");
  aim_at(g, pressed);
  clear_lights();
  if (light.captures != kNoPiece) {
    world().destroy_all(lesson_->pieces[static_cast<std::size_t>(light.captures)].type);
  }
  if (light.capturing != CapturingFlag::keep)
    g.capturing = light.capturing == CapturingFlag::set ? 1 : 0;
  if (light.instruction) show_instruction(*light.instruction);
  // Timer 0 starts the chip's slide a frame later, through LessonPiece::on_timer.
  learner().set_timer(0, 1);
}

// The flag still holds what the last pressed light left in it. If no outcome fits, nothing is
// played.
void LessonRunner::learner_arrived() {
  const common::Globals& g = common::globals(world());
  for (const Outcome& outcome : lesson_->arrival) {
    if (holds(outcome.captured, g) && holds(outcome.variant, world())) {
      play(outcome.steps);
      return;
    }
  }
}

// Steps run at once while their delay is 0; a delay waits on timer 0.
void LessonRunner::play(std::span<const Step> steps) {
  steps_ = steps;
  play_from(0);
}

// Runs steps up to the first one with a delay and leaves that one pending. For lesson 2.5's
// arrival it crowns at once, sets next_step_ to 1 and waits 90 frames.
void LessonRunner::play_from(std::size_t index) {
  for (; index < steps_.size() && steps_[index].delay == 0; ++index) perform(steps_[index]);
  next_step_ = index;
  if (index < steps_.size()) set_timer(0, steps_[index].delay);
}

// The pending step's delay is over, so it is performed directly; play_from would see the delay and
// wait again. The bounds check ignores a timer after the last step.
void LessonRunner::on_timer(int index) {
  if (index != 0 || next_step_ >= steps_.size()) return;
  perform(steps_[next_step_]);
  play_from(next_step_ + 1);
}

void LessonRunner::perform(const Step& step) {
  common::Globals& g = common::globals(world());
  switch (step.action) {
    case Action::show_instruction:
      show_instruction(*step.picture);
      break;
    case Action::show_picture:
      world().create(*step.picture, common::kMidX, common::kMidY);
      break;
    case Action::show_lights:
      show_lights(step.wave);
      break;
    case Action::aim_at_first_light:
      if (const engine::Entity* light = world().first(lesson_->lights.front().type))
        aim_at(g, *light);
      break;
    case Action::slide:
      clear_lights();
      // The cast holds because register_lesson registers pieces as LessonPiece.
      static_cast<LessonPiece&>(learner()).start_slide();
      break;
    case Action::crown:
      learner().picture = board::resolve(world(), kCrowned);
      break;
    case Action::go:
      world().goto_screen(step.screen);
      break;
    case Action::restart:
      world().restart_screen();
      break;
  }
}

// --- pieces and lights ----------------------------------------------------------------------

void LessonPiece::on_create() {
  const PieceDef& def = lesson_->pieces[static_cast<std::size_t>(index_)];
  picture = board::resolve(world(), def.picture);
  frame = def.frame;
}

void LessonPiece::on_press() {
  if (!learners() || !lesson_->learner_presses) return;
  if (LessonRunner* lesson = runner(world(), *lesson_)) lesson->learner_pressed();
}

void LessonPiece::start_slide() {
  const common::Globals& g = common::globals(world());
  slide_to(g.x_end, g.y_end, board::kSlideSpeed);
}

// Set by light_pressed; the scripted slide of lesson 2.5 calls start_slide directly instead.
void LessonPiece::on_timer(int index) {
  if (index == 0) start_slide();
}

void LessonPiece::on_arrive() {
  if (LessonRunner* lesson = runner(world(), *lesson_)) lesson->learner_arrived();
}

// A captured piece bursts where it stood; the learner's chip goes without one.
void LessonPiece::on_destroy() {
  if (!learners()) board::burst(world(), board::kSecondSide, x, y);
}

// The learner's is the first side's; the other pieces are the opponent's.
void LessonPiece::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  // The classic tutorial passes 0 instead of the chip's number.
  board::draw_chip_marks(canvas, *this, numbered_tutorial(world()) ? frame : 0, index_ != 0);
}

void LessonLight::on_draw(engine::Canvas& canvas) {
  draw_self(canvas);
  constexpr double kDotOffset = 13;  // as a match's light has it
  common::draw_side_dot(canvas, world(), x + kDotOffset, y + kDotOffset,
                        common::globals(world()).chip1_tuts);
  board::draw_light_marks(canvas, *this, light_->captures != kNoPiece);
}

void LessonLight::on_create() { picture = board::resolve(world(), light_->picture); }

void LessonLight::on_press() {
  if (LessonRunner* lesson = runner(world(), *lesson_)) lesson->light_pressed(*light_, *this);
}

// The types keep pointers to the lesson and its lights, so both must outlive the world's use of
// them. A piece's position in the list becomes its index, and index 0 makes it the learner's.
void register_lesson(engine::World& world, const Lesson& lesson) {
  world.add_type<LessonRunner>(lesson.controller, "", 0, &lesson);
  std::vector<engine::TypeId>& chips = common::globals(world).entity_kinds.chips;
  for (std::size_t i = 0; i < lesson.pieces.size(); ++i)
    chips.push_back(world.add_type<LessonPiece>(lesson.pieces[i].type, "", kPieceDepth, &lesson,
                                                static_cast<int>(i)));
  for (const LightDef& light : lesson.lights)
    world.add_type<LessonLight>(light.type, "", kLightDepth, &lesson, &light);
}

}  // namespace tutorial
