/*
 * Reads the running lesson back as moves: one pass gathers the active pieces and lights, then each
 * light becomes a step to its square. The result stays empty while the learner's chip is absent or
 * sliding.
 */
#include "tutorial/steps.h"

#include "tutorial/runner.h"

namespace tutorial {

LessonSteps lesson_steps(const engine::World& world) {
  LessonSteps out;
  const LessonPiece* learner = nullptr;
  std::vector<const LessonPiece*> pieces;
  std::vector<const LessonLight*> lights;
  for (const engine::Entity* e : world.all_entities()) {
    if (!e->active()) continue;
    if (const auto* piece = dynamic_cast<const LessonPiece*>(e)) {
      pieces.push_back(piece);
      if (piece->index() == 0) learner = piece;
    }
    if (const auto* light = dynamic_cast<const LessonLight*>(e)) lights.push_back(light);
  }
  if (!learner || learner->sliding()) return out;
  out.learner = board::place_of(world, *learner);
  for (const LessonLight* light : lights) {
    LessonStep step{{light->def().column, light->def().row}, std::nullopt};
    // A light without a capture holds -1, which matches no piece, so `taken` stays empty.
    for (const LessonPiece* piece : pieces)
      if (piece->index() == light->def().captures) step.taken = board::place_of(world, *piece);
    out.steps.push_back(step);
  }
  return out;
}

}  // namespace tutorial
