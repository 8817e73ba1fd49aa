/*
 * Runs the registrations of the match modules on one world, so that a caller prepares it with a
 * single call.
 */
#include "match/register.h"

#include "match/classic_match.h"
#include "match/dialogs.h"
#include "match/export.h"
#include "match/hint.h"
#include "match/move_list.h"
#include "match/numbered_match.h"
#include "match/results.h"
#include "match/review.h"
#include "match/single_player.h"
#include "match/undo.h"

namespace match {

void register_types(engine::World& world) {
  register_numbered_match(world);
  register_classic_match(world);
  register_single_player_match(world);
  register_results(world);
  register_all_dialogs(world);
  register_undo(world);
  register_hint(world);
  register_move_list(world);
  // Adds the review button too, which every result display creates, so results depend on this call
  // as well.
  register_review(world);
  register_export(world);
}

}  // namespace match
