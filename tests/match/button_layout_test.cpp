// Every match screen's buttons stand apart, the end-turn button at each of its places included,
// so that none reads as part of another and a press meant for one never lands on its neighbour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/button.h"
#include "match/controller.h"
#include "tests/support/match_world.h"

namespace {

struct Box {
  std::string type;
  double left, top, right, bottom;
};

class ButtonLayout : public testing_support::GameWorld {
 protected:
  std::vector<Box> buttons() {
    std::vector<Box> boxes;
    for (const engine::Entity* e : world->all_entities()) {
      if (!e->active() || !dynamic_cast<const common::Button*>(e)) continue;
      const engine::Picture& p = world->pictures()[e->picture];
      boxes.push_back({std::string(e->type_name()), e->x - p.width / 2.0, e->y - p.height / 2.0,
                       e->x + p.width / 2.0, e->y + p.height / 2.0});
    }
    return boxes;
  }
};

TEST_F(ButtonLayout, NoTwoButtonsOfAMatchTouch) {
  for (const char* screen : {"rm_game", "rm_game2", "rm_dama_game1", "rm_dama_game2"}) {
    enter(screen);
    run(1);
    const match::MatchKind& kind = match::current_controller(*world)->kind();
    for (const match::Point at : kind.end_turn_at) {
      SCOPED_TRACE(testing::Message() << screen << ", end turn at " << at.x << "," << at.y);
      if (kind.end_turn) world->create(*kind.end_turn, at.x, at.y);
      const std::vector<Box> boxes = buttons();
      for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
          const Box &a = boxes[i], &b = boxes[j];
          const bool apart =
              a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
          EXPECT_TRUE(apart) << a.type << " and " << b.type;
        }
      if (kind.end_turn) world->destroy_all(*kind.end_turn);
    }
  }
}

}  // namespace
