#pragma once
#include <span>
#include <string>
#include <vector>

#include "board/notation.h"
#include "engine/entity.h"
#include "engine/type_name.h"
#include "engine/world.h"

namespace match {

inline constexpr engine::TypeName kMoveList{"move_list"};
inline constexpr engine::TypeName kMoveListPanel{"move_list_panel"};
inline constexpr engine::TypeName kMoveListUp{"move_list_up"};
inline constexpr engine::TypeName kMoveListDown{"move_list_down"};

// The whole move list, one line a turn in the notation, the latest shown unless the player has
// scrolled back. The lines come from the match on screen; a review marks the move it shows. A
// line wider than the panel goes on in rows under it, indented, clear of the scroll buttons;
// the panel scrolls by rows.
class MoveListPanel : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override;
  void fields(engine::Fields& out) const override;

  // Moves the rows shown by `rows`, up for a negative count; scrolling to the end follows the
  // latest line again.
  void scroll(int rows);
  // Marks line `index` (from 0; -1 for none) and scrolls all its rows into sight.
  void mark(int index);

  const std::vector<std::string>& lines();
  int rows();
  int first_shown() const { return first_; }  // the first row shown
  int marked() const { return marked_; }
  double bottom() const;
  int lines_shown() const;  // the rows there is room for

 private:
  struct Row {
    int line;
    std::string text;
    float indent;  // from the panel's text margin
  };
  int last_first();
  void cut_into_rows();

  board::Record shown_;  // the record `lines_` were written from
  std::vector<std::string> lines_;
  std::vector<Row> rows_;
  int first_ = 0;
  bool follows_latest_ = true;
  int marked_ = -1;
  double footer_ = 0;  // kept free of lines at the bottom

  friend MoveListPanel& open_move_list(engine::World& world, double footer);
};

// Opens the panel on the match on screen, in its game's place, with its scroll buttons above a
// footer of `footer` pixels kept free of lines.
MoveListPanel& open_move_list(engine::World& world, double footer = 0);
void close_move_list(engine::World& world);

void register_move_list(engine::World& world);

}  // namespace match
