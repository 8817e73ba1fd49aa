#pragma once
#include <array>

#include "board/board.h"
#include "common/globals.h"

namespace board {

// One diagonal step in (column, row); up is towards row 8.
struct Step {
  int dc, dr;
};
inline constexpr Step kUpRight{+1, +1};
inline constexpr Step kUpLeft{-1, +1};
inline constexpr Step kDownRight{+1, -1};
inline constexpr Step kDownLeft{-1, -1};

// How far a piece travels over empty squares before it meets a chip.
enum class Reach { one, line };
// Where it may stop beyond the opposing chip it jumps: the first square, or any empty one up to
// the next chip or the edge.
enum class Landing { first, all };

struct Destination {
  int column, row;
  bool capture;
  int jumped_column, jumped_row;  // the captured chip's square, for a capture
};

// At most seven squares lie on a diagonal beyond the start. Left uninitialised past `size`: a
// walk runs for every chip at every hand-over, most of them blocked at once.
class Destinations {
 public:
  void add(Destination d) { items_[static_cast<size_t>(size_++)] = d; }
  int size() const { return size_; }
  const Destination* begin() const { return items_.data(); }
  const Destination* end() const { return items_.data() + size_; }

 private:
  std::array<Destination, 7> items_;
  int size_ = 0;
};

// The destinations of a chip of `side` on (column, row) along one diagonal: the empty squares it
// reaches, nearest first, then the landings of a capture of the first opposing chip met. Reads
// the occupancy table only.
inline Destinations walk(const common::BoardTable<int>& grid, int side, int column, int row,
                         Step step, Reach reach, Landing landing) {
  Destinations found;
  int c = column + step.dc, r = row + step.dr;
  while (on_board(c, r) && grid[r][c] == kEmpty) {
    found.add({c, r, false, 0, 0});
    if (reach == Reach::one) return found;
    c += step.dc;
    r += step.dr;
  }
  if (!on_board(c, r) || grid[r][c] != opponent(side)) return found;
  const int jumped_c = c, jumped_r = r;
  for (;;) {
    c += step.dc;
    r += step.dr;
    if (!on_board(c, r) || grid[r][c] != kEmpty) return found;
    found.add({c, r, true, jumped_c, jumped_r});
    if (landing == Landing::first) return found;
  }
}

}  // namespace board
