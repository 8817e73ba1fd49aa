/*
 * Decides from a policy and the compulsory-capture flag whether plain moves are offered; any
 * nonzero flag withholds `unless_compulsory` ones.
 */
#include "board/scan.h"

namespace board {

bool offers_plain(const Policy& policy, int capture_compulsory) {
  switch (policy.plain) {
    case Plain::always:
      return true;
    case Plain::unless_compulsory:
      return capture_compulsory == 0;
    case Plain::never:
      return false;
  }
  return false;
}

}  // namespace board
