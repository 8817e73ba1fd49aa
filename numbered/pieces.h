#pragma once
#include <string>

#include "board/chip.h"
#include "board/light.h"
#include "board/match_hooks.h"
#include "engine/world.h"
#include "numbered/sides.h"

namespace numbered {

inline constexpr int kSignDepth = 90;
inline constexpr int kChipDepth = 50;
inline constexpr int kLightDepth = 40;

// One numbered board: the type of its signs.
struct NumberedBoard {
  engine::TypeName sign;
};

extern const NumberedBoard kTwoPlayerBoard;

// `blue_chip` or `red_chip`, or their twins on another numbered board: its number is its
// frame.
class NumberedChip : public board::Chip {
 public:
  NumberedChip(const board::Side* side, const NumberedBoard* on) : board::Chip(side), board_(on) {}

  int number() const { return frame; }
  const NumberedBoard& numbered_board() const { return *board_; }

  void on_press() override;
  void arrived() override;

  // Records it as the chip that moves: its number, and the name and origin of the log line.
  void record_as_mover();
  // Records it and shows its lights.
  void select();

  // Whether its arrival may hand the turn over: not once its side has ended the turn while it
  // still slides, since the other side's own move does that then.
  bool hands_over = true;

 private:
  bool may_select() const;
  bool move_pending() const;
  bool another_is_selected() const;

  const NumberedBoard* board_;
};

// `blue_light` or `red_light`, or their twins: one destination of the selected chip.
class NumberedLight : public board::Light {
 public:
  NumberedLight(const board::Side* side, const NumberedBoard* on) : rules_(side), board_(on) {}

  void on_press() override {
    if (!board::just_given_back(*this)) carry_out();
  }
  void on_draw(engine::Canvas& canvas) override;
  // Plays its move: the core's step, the log, the slide and, for a capture, the score's cue.
  void carry_out();
  // A capture scores by the sign on its landing square.
  void on_capture_found() override;
  void fields(engine::Fields& out) const override;

  engine::EntityId operator_id = engine::kNoEntity;

 protected:
  const board::Side& rules() const { return *rules_; }
  void on_moved(board::Chip& mover) override;
  void on_captured(const engine::Entity& victim) override;
  void after_plain_move(board::MatchHooks& match) override { match.turn_over(); }

 private:
  void write_log_line();

  const board::Side* rules_;
  const NumberedBoard* board_;
};

// The move log's text for a square, counted from the side's log origin.
std::string square_text(const board::Side& side, int column, int row);

void register_pieces(engine::World& world);

}  // namespace numbered
