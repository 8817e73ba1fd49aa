#include "frontend/close_question.h"

#include <algorithm>
#include <vector>

#include "common/globals.h"
#include "common/layout.h"
#include "common/table_button.h"
#include "match/controller.h"
#include "match/kept_match.h"
#include "match/results.h"

namespace frontend {
namespace {

inline constexpr engine::TypeName kConfirmationClose{"confirmation_close"};
inline constexpr engine::TypeName kYesClose{"yes_close"};
inline constexpr engine::TypeName kNoClose{"no_close"};

// The question, holding the types it froze: every type active when it was asked, the computer
// and any dialog of the match included, so that No gives back exactly what stood.
class CloseQuestion : public engine::Entity {
 public:
  std::vector<engine::TypeId> frozen;
};

void close_question(engine::World& world) {
  auto* question = world.first_as<CloseQuestion>(kConfirmationClose);
  if (!question) return;
  const std::vector<engine::TypeId> frozen = question->frozen;
  for (engine::TypeName type : {match::kWhite, kConfirmationClose, kYesClose, kNoClose})
    world.destroy_all(type);
  for (engine::TypeId type : frozen) world.activate(type);
}

// The match is kept now, in this frame: the program ends without destroying anything.
void end_program(engine::World& world) {
  match::keep_match(world);
  world.end_program();
}

// Frame 1 says the match will be kept.
bool match_will_be_kept(const engine::World& world) {
  const common::Globals& g = common::globals(world);
  return g.store && g.remember != 0 && match::keep_of(world);
}

const common::ButtonDef kAnswers[] = {
    {.type = kYesClose,
     .action = end_program,
     .clicks = false,
     .guard_frames = common::kAnswerGuardFrames},
    {.type = kNoClose, .action = close_question, .guard_frames = common::kAnswerGuardFrames},
};

}  // namespace

bool ask_before_closing(engine::World& world) {
  if (!match::current_controller(world)) return false;
  if (world.count(kConfirmationClose) > 0) return true;
  std::vector<engine::TypeId> frozen;
  for (const engine::Entity* e : world.all_entities())
    if (e->active() && std::find(frozen.begin(), frozen.end(), e->type()) == frozen.end())
      frozen.push_back(e->type());
  for (engine::TypeId type : frozen) world.deactivate(type);
  world.create(match::kWhite, common::kMidX, common::kMidY);
  auto& question = world.create_as<CloseQuestion>(kConfirmationClose, common::kMidX, 175);
  question.frozen = frozen;
  question.frame = match_will_be_kept(world) ? 1 : 0;
  world.create(kYesClose, common::kMidX, 225);
  world.create(kNoClose, common::kMidX, 275);
  return true;
}

void register_close_question(engine::World& world) {
  world.add_type<CloseQuestion>(kConfirmationClose, kConfirmationClose.name(),
                                common::kOverlayDepth);
  common::add_buttons(world, kAnswers, common::kOverlayDepth);
}

}  // namespace frontend
