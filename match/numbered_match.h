#pragma once
#include <utility>

#include "common/button.h"
#include "common/globals.h"
#include "engine/cached_text.h"
#include "engine/number.h"
#include "engine/pictures.h"
#include "engine/type_name.h"
#include "match/controller.h"

namespace match {

inline constexpr engine::TypeName kGameNull{"game_null"};
inline constexpr engine::TypeName kPlayerTurn1{"player_turn1"};
inline constexpr engine::TypeName kPlayerTurn2{"player_turn2"};
inline constexpr engine::TypeName kEndTurn{"end_turn"};

// The two-player numbered match on `rm_game`.
extern const MatchKind kTwoPlayerNumbered;

// The controller of a numbered match: the shared flow plus the match clock and the turn clock,
// and the drawing of clocks, scores and the move log.
class NumberedMatch : public Controller {
 public:
  // `side_label` names the picture of the sides' name tags, lit while that side is to move.
  NumberedMatch(const MatchKind* kind, const char* side_label)
      : Controller(kind), side_label_(side_label) {}

  void on_draw(engine::Canvas& canvas) override;
  void draw_standing(engine::Canvas& canvas, const Standing& standing, bool clocks_run) override;

 protected:
  void tick() override;
  void on_end_turn(const board::Side& mover) override;

 private:
  const char* side_label_;
  engine::PictureRef side_label_picture_ = engine::kNoPicture;  // looked up at the first drawing
  engine::CachedText<std::pair<int, int>> match_clock_;         // by minutes and seconds left
  engine::CachedText<int> turn_clock_;
  engine::CachedText<engine::Fraction> score_texts_[2];  // by side
};

// Empties the log, the match clock, the scores and the counts of a new numbered match; the turn
// clock is its kind's.
void reset_match_globals(common::Globals& g);

// The sidebar and board of the theme, both sides' effects with the first side to move, the
// board, and the pieces `place_chips` puts on it.
void lay_out_numbered_match(engine::World& world, void (*place_chips)(engine::World&));

// Hands the turn to the other side in the middle of a capture sequence.
class EndTurn : public common::Button {
 public:
  EndTurn() : common::Button(1.1) {}

 protected:
  void act() override;
};

void register_numbered_match(engine::World& world);

}  // namespace match
