#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include "board/side.h"
#include "common/globals.h"
#include "engine/random.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "opponent/greedy.h"
#include "opponent/position.h"

namespace opponent {

inline constexpr engine::TypeName kBotControl{"bot_control"};
inline constexpr engine::TypeName kBotDamaControl{"bot_dama_control"};

enum BotTimer { kFirstChoiceTimer = 0, kContinuationTimer = 1 };

inline constexpr int kContinuationDelay = 30;  // from a capture to the look for another

// One computer player: its entity, the pieces it reads and plays, how it chooses and how long
// it takes.
struct OpponentKind {
  engine::TypeName type;
  const board::Side* side;  // its chips, in list order, and its lights
  std::optional<engine::TypeName> signs;  // none in a game without signs
  int first_choice_delay;                 // from the end of the computer's banner
  int show_frames;                        // the chosen move's lights stand this long
  std::optional<TurnMove> (*turn_choice)(const Position&, const common::Globals&,
                                         engine::Random&);
  std::optional<std::size_t> (*continuation)(std::span<const Move> moves);
  // Shows the chosen chip's lights; before a further capture, makes it the mover where the game
  // records one.
  void (*select)(engine::Entity& chip);
  void (*record_mover)(engine::Entity& chip);
  float thinking_x, thinking_y;  // the cue while the computer is to move
};

// `bot_control`, the numbered opponent, and `bot_dama_control`, the classic one.
extern const OpponentKind kNumberedOpponent;
extern const OpponentKind kClassicOpponent;

// The opponent entity: chooses the computer's move when its timer 0 fires and a further
// capture when its timer 1 does, and leaves the chosen chip's lights on the board until the
// chosen one plays. While the computer is to move it shows that it is thinking.
class BotControl : public engine::Entity {
 public:
  explicit BotControl(const OpponentKind* kind) : kind_(kind) {}

  void on_timer(int index) override;
  void on_draw(engine::Canvas& canvas) override;

 private:
  void first_choice();
  void continuation_choice();

  const OpponentKind* kind_;
};

}  // namespace opponent
