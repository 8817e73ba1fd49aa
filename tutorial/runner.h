#pragma once
#include <cstddef>
#include <span>

#include "engine/entity.h"
#include "tutorial/lesson.h"

namespace tutorial {

inline constexpr int kOverlayDepth = 90;  // over the squares, under the pieces
inline constexpr int kPieceDepth = 50;
inline constexpr int kLightDepth = 40;
inline constexpr int kInstructionDepth = 10;
inline constexpr int kPictureDepth = 5;  // over everything on the board

// A board lesson's instruction stands in the column right of the board, so that the whole
// board shows; a page's stands at the top.
inline constexpr double kLessonInstructionX = 703;
inline constexpr double kLessonInstructionY = 194;
inline constexpr double kPageInstructionY = 80;
inline constexpr double kPagePictureDrop = 15;  // below the middle of the screen

// The lesson controller (`null_tuts1` and so on): builds its lesson and runs its timed steps.
class LessonRunner : public engine::Entity {
 public:
  explicit LessonRunner(const Lesson* lesson) : lesson_(lesson) {}

  void on_create() override;
  void on_timer(int index) override;

  void learner_pressed();
  void light_pressed(const LightDef& light, const engine::Entity& pressed);
  void learner_arrived();

 private:
  void set_up_board();
  void show_page();
  void lay_overlay();
  void place_pieces();
  void hide_button();
  void show_instruction(engine::TypeName instruction);
  void show_lights(int wave);
  void clear_lights();
  engine::Entity& learner();

  void play(std::span<const Step> steps);
  void play_from(std::size_t index);
  void perform(const Step& step);

  const Lesson* lesson_;
  engine::EntityId instruction_ = engine::kNoEntity;
  std::span<const Step> steps_;
  std::size_t next_step_ = 0;
};

// A chip of a lesson; only the learner's (the lesson's first) acts.
class LessonPiece : public engine::Entity {
 public:
  LessonPiece(const Lesson* lesson, int index) : lesson_(lesson), index_(index) {}
  // Its place among the lesson's pieces; the learner's is 0.
  int index() const { return index_; }

  void start_slide();

  void on_create() override;
  void on_press() override;
  void on_timer(int index) override;
  void on_arrive() override;
  void on_draw(engine::Canvas& canvas) override;
  void on_destroy() override;

 private:
  bool learners() const { return index_ == 0; }

  const Lesson* lesson_;
  int index_;
};

class LessonLight : public engine::Entity {
 public:
  LessonLight(const Lesson* lesson, const LightDef* light) : lesson_(lesson), light_(light) {}
  const LightDef& def() const { return *light_; }

  void on_create() override;
  void on_press() override;
  void on_draw(engine::Canvas& canvas) override;

 private:
  const Lesson* lesson_;
  const LightDef* light_;
};

// The lesson's controller, pieces and lights.
void register_lesson(engine::World& world, const Lesson& lesson);

}  // namespace tutorial
