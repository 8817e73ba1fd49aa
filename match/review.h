#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "board/position.h"
#include "engine/cached_text.h"
#include "engine/entity.h"
#include "engine/type_name.h"
#include "engine/world.h"
#include "gamefile/pdn.h"

namespace match {

inline constexpr engine::TypeName kReviewNull{"review_null"};
inline constexpr engine::TypeName kReviewFirst{"review_first"};
inline constexpr engine::TypeName kReviewPrevious{"review_previous"};
inline constexpr engine::TypeName kReviewNext{"review_next"};
inline constexpr engine::TypeName kReviewLast{"review_last"};
inline constexpr engine::TypeName kReviewBack{"review_back"};
// The sidebar's scores, counts and turn as they stood at the turn shown.
inline constexpr engine::TypeName kReviewStanding{"review_standing"};

// A finished match looked back on over its own board, in place of its result, or a game file's
// over the board of its kind of match: the position after any of its turns, the move list with
// that turn marked.
class Review : public engine::Entity {
 public:
  void on_create() override;
  void on_draw(engine::Canvas& canvas) override;
  void fields(engine::Fields& out) const override;

  // The turns shown played: 0 for the start.
  int turn() const { return turn_; }
  int turns() const { return static_cast<int>(turn_ends_.size()) - 1; }
  void go_to(int turn);
  // The position after the turn shown.
  const board::Position& shown() const { return shown_; }

  // The game file's game it shows; null for a match played here.
  const gamefile::Game* game() const { return game_ ? &*game_ : nullptr; }

 private:
  friend void review_game(engine::World& world, gamefile::Game game);

  std::optional<gamefile::Game> game_;
  std::vector<size_t> turn_ends_;  // the steps played by the end of each turn, from the start
  int turn_ = 0;
  board::Position shown_;
  engine::CachedText<std::pair<int, int>> caption_;  // by the turn shown and the turns
};

// The result's review button: the result gives way to the review.
void open_review(engine::World& world);
// Back to the result, over the board as the match ended.
void close_review(engine::World& world);

// The review of a game file's game on the match screen just entered; its way back leads to the
// main menu.
void review_game(engine::World& world, gamefile::Game game);

void register_review(engine::World& world);

}  // namespace match
