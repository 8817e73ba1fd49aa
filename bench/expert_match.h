#pragma once
#include <deque>
#include <random>

#include "engine/world.h"
#include "opponent/bot_control.h"

namespace bench {

// The player's side of a match against the computer, played by presses on the board: a random
// legal step each turn, its chip pressed and then its square, and every further capture of a
// series the same way. Call it before each frame; it queues that frame's press or release.
class RandomPresser {
 public:
  RandomPresser(engine::World& world, const opponent::OpponentKind& computer, unsigned seed)
      : world_(world), computer_(computer), random_(seed) {}

  void before_frame();
  bool match_over() const;
  int turns_played() const { return turns_; }

 private:
  struct Event {
    double x, y;
    bool press;
  };
  bool may_play() const;
  void click(const engine::Entity& e);
  void begin_turn();

  engine::World& world_;
  const opponent::OpponentKind& computer_;
  std::mt19937 random_;
  std::deque<Event> pending_;
  bool in_turn_ = false;
  int turns_ = 0;
};

}  // namespace bench
