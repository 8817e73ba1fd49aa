#include "frontend/keys.h"

#include "frontend/names.h"
#include "match/classic_match.h"
#include "match/dialogs.h"
#include "match/hint.h"
#include "match/move_list.h"
#include "match/results.h"
#include "match/review.h"
#include "match/single_player.h"
#include "match/undo.h"

namespace frontend {
namespace {

// For each key, the buttons it may stand for, dialogs before what lies under them: the first
// that is shown and active is clicked. Escape backs out (closes a dialog or the credits,
// pauses a match, asks to quit on the main menu); Enter goes ahead (Done applies the theme); the
// arrows step the turn time; the match's undo, redo and hint have their keys.
constexpr common::KeyBinding kBindings[] = {
    {Key::escape, match::kReviewBack},
    {Key::escape, kCreditsDestroy},
    {Key::escape, match::kNoMulti},
    {Key::escape, match::kNoMultiDama},
    {Key::escape, match::kNoQuitMulti},
    {Key::escape, match::kNoQuitMultiDama},
    {Key::escape, match::kNoSingle},
    {Key::escape, match::kNoSingleDama},
    {Key::escape, match::kResumeMulti},
    {Key::escape, match::kResumeMultiDama},
    {Key::escape, match::kResumeSingle},
    {Key::escape, match::kResumeSingleDama},
    {Key::escape, match::kBackMenuMulti},
    {Key::escape, match::kBackMenuMultiDama},
    {Key::escape, match::kBackMenuSingle},
    {Key::escape, match::kBackMenuSingleDama},
    {Key::escape, match::kPauseMulti},
    {Key::escape, match::kPauseMultiDama},
    {Key::escape, match::kPauseSingle},
    {Key::escape, match::kPauseSingleDama},
    {Key::escape, kNo},
    {Key::escape, kNoForget},
    {Key::escape, kEndGame},
    {Key::escape, kBack},
    {Key::escape, kBackCustomize},
    {Key::escape, kBackDamaMulti},
    {Key::escape, kBackDamaSingle},
    {Key::escape, kBackThemeChanger},
    {Key::escape, kBackSettings},
    {Key::enter, kHomePlay},
    {Key::enter, match::kResumeMulti},
    {Key::enter, match::kResumeMultiDama},
    {Key::enter, match::kResumeSingle},
    {Key::enter, match::kResumeSingleDama},
    {Key::enter, match::kPlayAgainMulti},
    {Key::enter, match::kPlayAgainMultiDama},
    {Key::enter, match::kPlayAgainSingle},
    {Key::enter, match::kPlayAgainSingleDama},
    {Key::enter, kStart},
    {Key::enter, kDone},
    {Key::left, kDecre},
    {Key::right, kIncre},
    {Key::undo, match::kUndo},
    {Key::redo, match::kRedo},
    {Key::hint, match::kHint},
    {Key::left, match::kReviewPrevious},
    {Key::right, match::kReviewNext},
    {Key::home, match::kReviewFirst},
    {Key::end, match::kReviewLast},
    {Key::wheel_up, match::kMoveListUp},
    {Key::wheel_down, match::kMoveListDown},
};

}  // namespace

bool on_key(engine::World& world, Key key) { return common::press_bound(world, key, kBindings); }

}  // namespace frontend
