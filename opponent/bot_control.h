#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include "board/position.h"
#include "board/side.h"
#include "common/globals.h"
#include "engine/random.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "opponent/greedy.h"
#include "opponent/thinker.h"

namespace opponent {

inline constexpr engine::TypeName kBotControl{"bot_control"};
inline constexpr engine::TypeName kBotDamaControl{"bot_dama_control"};

enum BotTimer { kFirstChoiceTimer = 0, kContinuationTimer = 1 };

inline constexpr int kContinuationDelay = 30;  // from a capture to the look for another

// One computer player: its entity, the pieces it reads and plays, how it chooses and how long
// it takes.
struct OpponentKind {
  engine::TypeName type;
  board::Game game;
  const board::Side* side;                // its chips, in list order, and its lights
  const board::Side* player;              // the player's chips
  std::optional<engine::TypeName> signs;  // none in a game without signs
  int first_choice_delay;                 // from the end of the computer's banner
  int show_frames;                        // the chosen move's lights stand this long
  // The turn's first move among the computer's chips' destinations, in their placement order.
  std::optional<Choice> (*turn_choice)(std::span<const ChipMoves> chips, const common::Globals&,
                                       engine::Random&);
  std::optional<std::size_t> (*continuation)(std::span<const Move> moves);
  // Shows the chosen chip's lights; before a further capture, makes it the mover where the game
  // records one.
  void (*select)(engine::Entity& chip);
  void (*record_mover)(engine::Entity& chip);
  float thinking_x, thinking_y;  // the cue while the computer is to move
  // Whether this match's computer is the one that looks ahead.
  bool (*looks_ahead)(const common::Globals&);
};

// `bot_control`, the numbered opponent, and `bot_dama_control`, the classic one.
extern const OpponentKind kNumberedOpponent;
extern const OpponentKind kClassicOpponent;

// The opponent entity: chooses the computer's move when its timer 0 fires and a further
// capture when its timer 1 does, and leaves the chosen chip's lights on the board until the
// chosen one plays. While the computer is to move it shows that it is thinking.
//
// The computer that looks ahead starts its search on a worker as soon as the turn is the
// computer's, takes it when timer 0 fires (waiting for it if it must), and plays the whole turn
// it planned a step at a time through the same lights. Pausing stops the search and resuming
// starts it again on the same position with the same seed, so it finds the same turn; leaving
// or restarting the screen drops the entity, which stops it.
class BotControl : public engine::Entity {
 public:
  explicit BotControl(const OpponentKind* kind) : kind_(kind) {}

  void on_timer(int index) override;
  void on_draw(engine::Canvas& canvas) override;

  // The turn has become the computer's: the board shows where its search starts.
  void start_thinking();
  void pause_thinking();
  // The position it was thinking on is gone (a snapshot was restored): its search and plan go.
  void stop_thinking();
  void resume_thinking();

 private:
  bool looks_ahead() const;
  void first_choice();
  void continuation_choice();
  void first_planned_choice(const std::vector<engine::Entity*>& chips);
  // The light of the next planned step among `lights`; null when the plan has none there.
  engine::Entity* next_planned(const std::vector<engine::Entity*>& lights);

  const OpponentKind* kind_;
  Thinker thinker_;
  board::Position thinking_on_;
  std::uint64_t seed_ = 0;
  bool paused_while_thinking_ = false;
  std::vector<board::Move> plan_;  // the steps of the planned turn still to play
};

}  // namespace opponent
