#pragma once
#include "engine/type_name.h"
#include "engine/world.h"

namespace opponent {

inline constexpr engine::TypeName kBotControl{"bot_control"};

enum BotTimer { kFirstChoiceTimer = 0, kContinuationTimer = 1 };

inline constexpr int kFirstChoiceDelay = 90;   // from the end of the computer's banner
inline constexpr int kShowFrames = 90;         // the chosen move's lights stand this long
inline constexpr int kContinuationDelay = 30;  // from a capture to the look for another

// `bot_control`, the numbered opponent: chooses the computer's move when its timer 0 fires and
// a further capture when its timer 1 does, and leaves the chosen chip's lights on the board
// until the chosen one plays. While the computer is to move it shows that it is thinking.
class BotControl : public engine::Entity {
 public:
  void on_timer(int index) override;
  void on_draw(engine::Canvas& canvas) override;

 private:
  void first_choice();
  void continuation_choice();
};

}  // namespace opponent
