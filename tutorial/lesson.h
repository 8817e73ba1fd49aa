#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "board/side.h"
#include "common/globals.h"
#include "engine/type_name.h"
#include "engine/world.h"

// A lesson is a row of data: its pieces, its lights, its instruction pictures, and the timed
// steps that follow set-up and the learner's arrival. One runner plays every row.
namespace tutorial {

// Which tutorial a rule applies to.
enum class Variant { any, numbered, classic };

// The six pictures that follow the variant.
inline constexpr board::PictureSource kMan{.id = &common::Globals::chip1_tuts};
inline constexpr board::PictureSource kCrowned{.id = &common::Globals::chip1_dama_tuts};
inline constexpr board::PictureSource kOpponent{.id = &common::Globals::chip2_tuts};
inline constexpr board::PictureSource kOpponentA{.id = &common::Globals::chip2a_tuts};
inline constexpr board::PictureSource kPlainLight{.id = &common::Globals::light1_tuts};
inline constexpr board::PictureSource kCaptureLight{.id = &common::Globals::light2_tuts};

// A chip standing on its square when the lesson is set up. The first of a lesson is the
// learner's.
struct PieceDef {
  engine::TypeName type;
  board::PictureSource picture;
  int frame;  // the number a numbered chip shows
  int row, column;
};

inline constexpr int kNoPiece = -1;

// What a light's press leaves in the capturing flag.
enum class CapturingFlag { keep, set, clear };

// A square the learner's chip may be sent to. Lights of one wave appear together: wave 1 on
// the learner's press, later waves by a step.
struct LightDef {
  engine::TypeName type;
  board::PictureSource picture;
  int row, column;
  int wave = 1;
  int captures = kNoPiece;  // the piece it jumps over, by its index in the lesson
  CapturingFlag capturing = CapturingFlag::keep;
  std::optional<engine::TypeName> instruction{};  // shown in place of the current one
};

enum class Action {
  show_instruction,  // in place of the current one
  show_picture,      // at the centre of the screen
  show_lights,       // of a wave
  aim_at_first_light,
  slide,  // the lights go and the learner's chip starts for its target
  crown,  // the learner's chip shows the crowned picture
  go,     // to another screen
  restart,
};

// One step of a lesson's timed flow, `delay` frames after the step before it (0: at once).
struct Step {
  int delay;
  Action action;
  std::optional<engine::TypeName> picture{};
  std::string_view screen{};
  int wave = 1;
};

enum class Captured { any, yes, no };

// What follows the learner's arrival: the first outcome whose conditions hold.
struct Outcome {
  Captured captured;
  Variant variant;
  std::span<const Step> steps;
};

struct Lesson {
  engine::TypeName controller;
  std::string_view screen;
  std::span<const engine::Placement> buttons;  // created before the controller
  engine::TypeName instruction;
  // Board lessons: the board, the two particle effects, the pieces and (numbered) the operator
  // overlay. Picture pages show `page_picture` under the instruction and nothing else.
  bool on_board = true;
  std::optional<engine::TypeName> page_picture{};
  bool resets_can_move = true;
  bool resets_capturing = true;
  bool overlay_before_board = false;
  std::span<const PieceDef> pieces{};
  bool learner_presses = true;
  std::optional<engine::TypeName> second_instruction{};  // shown by the learner's press
  std::span<const LightDef> lights{};
  // The button each variant hides on this lesson.
  std::optional<engine::TypeName> hidden_in_numbered{}, hidden_in_classic{};
  std::span<const Step> opening{};  // runs once set-up is done
  std::span<const Outcome> arrival{};
};

// Every lesson, in the order of the numbered tutorial's chain.
std::span<const Lesson> lessons();

}  // namespace tutorial
