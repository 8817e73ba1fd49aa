#pragma once
#include <array>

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
  int column = 0, row = 0;
  bool capture = false;
  int jumped_column = 0, jumped_row = 0;  // the captured chip's square, for a capture
};

// At most seven squares lie on a diagonal beyond the start.
class Destinations {
 public:
  void add(Destination d) { items_[static_cast<size_t>(size_++)] = d; }
  int size() const { return size_; }
  const Destination* begin() const { return items_.data(); }
  const Destination* end() const { return items_.data() + size_; }

 private:
  std::array<Destination, 7> items_{};
  int size_ = 0;
};

// The destinations of a chip of `side` on (column, row) along one diagonal: the empty squares it
// reaches, nearest first, then the landings of a capture of the first opposing chip met. Reads
// the occupancy table only.
Destinations walk(const common::BoardTable<int>& grid, int side, int column, int row, Step step,
                  Reach reach, Landing landing);

}  // namespace board
