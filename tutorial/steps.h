#pragma once
#include <optional>
#include <vector>

#include "board/cursor.h"
#include "engine/world.h"

namespace tutorial {

struct LessonStep {
  board::Place to;
  std::optional<board::Place> taken;
};

// The learner's chip, where it stands still on a square, and the steps its lights stand for now.
struct LessonSteps {
  std::optional<board::Place> learner;
  std::vector<LessonStep> steps;
};
LessonSteps lesson_steps(const engine::World& world);

}  // namespace tutorial
