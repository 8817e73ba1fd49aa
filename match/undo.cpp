/*
 * Keeps the starts of turns and moves the match between them. The match reports each turn to
 * UndoHistory::turn_started, which stores a Snapshot with the Leftovers it does not cover. A press
 * on a HistoryButton runs go_through_history: it asks refused, steps the history, restores the
 * snapshot and only then puts the leftovers back. Undo and redo share this path and differ only in
 * their Command. The refusal test and its spoken note are also open to other callers through
 * refused and say_refused.
 */
#include "match/undo.h"

#include <string>
#include <utility>

#include "board/board.h"
#include "common/button.h"
#include "common/globals.h"
#include "common/layout.h"
#include "common/note.h"
#include "common/table_button.h"
#include "engine/text.h"
#include "match/controller.h"
#include "match/results.h"

namespace match {

namespace {

// The globals' leftovers, each with its place in `Leftovers`.
template <class T>
struct Kept {
  // The two member pointers name the same value on either side of the copy.
  T common::Globals::*global;
  T Leftovers::*kept;
};
// Both leftovers_of and put_back walk these tables, so a row added here is saved and restored
// alike. A new field of Leftovers without a row would be silently lost.
constexpr Kept<int> kKeptNumbers[] = {
    {&common::Globals::moves, &Leftovers::moves},
    {&common::Globals::p1_mover_number, &Leftovers::p1_mover_number},
    {&common::Globals::p2_mover_number, &Leftovers::p2_mover_number},
    {&common::Globals::p1_taken_number, &Leftovers::p1_taken_number},
    {&common::Globals::p2_taken_number, &Leftovers::p2_taken_number},
    {&common::Globals::capture_sign, &Leftovers::capture_sign},
    {&common::Globals::capturing, &Leftovers::capturing},
};
constexpr Kept<std::string> kKeptTexts[] = {
    {&common::Globals::log_mover, &Leftovers::log_mover},
    {&common::Globals::log_from, &Leftovers::log_from},
    {&common::Globals::log_to, &Leftovers::log_to},
};

}  // namespace

Leftovers leftovers_of(const common::Globals& g) {
  Leftovers left;
  for (const Kept<int>& k : kKeptNumbers) left.*k.kept = g.*k.global;
  for (const Kept<std::string>& k : kKeptTexts) left.*k.kept = g.*k.global;
  return left;
}

// Must follow restore_snapshot, which sets moves to 0 and would wipe the value put back here.
void put_back(common::Globals& g, const Leftovers& left) {
  for (const Kept<int>& k : kKeptNumbers) g.*k.global = left.*k.kept;
  for (const Kept<std::string>& k : kKeptTexts) g.*k.global = left.*k.kept;
}

// Makes the match on screen the current start, and the former current one the newest of the
// earlier ones. Anything still to be redone belongs to a line of play now left, so it is dropped.
void UndoHistory::turn_started(const engine::World& world, long steps) {
  // The count starts at -1, so a first turn at step 0 is recorded. With a start recorded at step
  // 4, a second call at 4 does nothing, and redo survives; a call at 6 adds a new start.
  if (steps == turns_.current_steps) return;
  std::optional<Snapshot> match = take_snapshot(world);
  if (!match) return;
  if (turns_.current) turns_.earlier.push_back(std::move(*turns_.current));
  turns_.current = TurnStart{std::move(*match), leftovers_of(common::globals(world))};
  turns_.current_steps = steps;
  turns_.later.clear();
}

// Moves one start across: with A, B earlier and C current, going back leaves A earlier, B current
// and C later. Going forward is the same with the lists exchanged. The result points into the
// history and holds only until the current start is next replaced.
const TurnStart* UndoHistory::go(std::vector<TurnStart>& from, std::vector<TurnStart>& to,
                                 long steps) {
  if (!turns_.current || from.empty()) return nullptr;
  to.push_back(std::move(*turns_.current));
  turns_.current = std::move(from.back());
  from.pop_back();
  // Takes the match's count now, not the one at which the start was first recorded. Otherwise
  // turn_started would see the restored turn as a new one, record it twice and clear the redo
  // list.
  turns_.current_steps = steps;
  return &*turns_.current;
}

namespace {

// Why undo, redo or a hint cannot be had now.
enum class Refusal {
  none,
  match_over,       // decided, or frozen: nothing to say
  computers_turn,   // the computer moves, or its banner shows
  not_turns_start,  // a chip chosen or moving, a series, a banner
};

// A chip counts as under way while it slides or while its timer 0 is still running.
bool chip_under_way(const engine::World& world, const MatchKind& kind) {
  bool moving = false;
  for (const board::Side* side : {kind.first, kind.second})
    world.each(side->chip_type, [&](const engine::Entity& chip) {
      moving = moving || chip.sliding() || chip.timer(0) > 0;
    });
  return moving;
}

bool banner_shown(const engine::World& world, const MatchKind& kind) {
  for (engine::TypeName banner : kind.banners)
    if (world.count(banner) > 0) return true;
  return false;
}

// The order decides what the player is told: a finished or paused match is silent, then the
// computer's turn is named, and only then the finer reasons why this is not a turn's start.
Refusal refusal_now(const engine::World& world, const Controller& controller) {
  const common::Globals& g = common::globals(world);
  const MatchKind& kind = controller.kind();
  const board::Position& p = controller.position();
  if (!controller.active() || g.paused != 0 || world.count(kResult) > 0 ||
      p.result != board::Result::running)
    return Refusal::match_over;
  if (controller.side_to_play().computer) return Refusal::computers_turn;
  // The last test catches the moments when the rules position and the turn global name different
  // sides.
  if (g.touch_move != 0 || p.series_chip != board::kNoChip || banner_shown(world, kind) ||
      controller.hand_over_due() || chip_under_way(world, kind) ||
      p.to_move != side_to_move(kind, g.turn).code)
    return Refusal::not_turns_start;
  return Refusal::none;
}

// Undo and redo: which way through the history, and what a refusal says.
struct Command {
  // Members of UndoHistory, chosen per command so that one function and one button class serve
  // both directions.
  const TurnStart* (UndoHistory::*step)(long steps);
  bool (UndoHistory::*available)() const;
  RefusalTexts refused;
  const char* nothing;
};
constexpr Command kUndoCommand{
    &UndoHistory::back,
    &UndoHistory::can_undo,
    {engine::N_("You can undo on your turn"), engine::N_("Undo only at the start of a turn")},
    engine::N_("Nothing to undo")};
constexpr Command kRedoCommand{
    &UndoHistory::forward,
    &UndoHistory::can_redo,
    {engine::N_("You can redo on your turn"), engine::N_("Redo only at the start of a turn")},
    engine::N_("Nothing to redo")};

// The match goes to the turn's start the history gives, with a fresh turn clock; the match
// clock goes on from where it stands.
void go_through_history(engine::World& world, const Command& command) {
  Controller* controller = current_controller(world);
  // Asked before the history is stepped, so a refused press leaves the history where it was.
  if (!controller || refused(world, *controller, command.refused)) return;
  UndoHistory& history = controller->history();
  const TurnStart* to = (history.*command.step)(controller->steps_played());
  // Null means the list in this direction was empty, and the history is unchanged.
  if (!to) return say_refused(world, command.nothing);
  // A copy, so that writing the running match clock into it does not alter the recorded start.
  Snapshot set = to->match;
  set.minute = common::globals(world).minute;
  set.second = common::globals(world).second;
  if (!restore_snapshot(world, set)) return;
  // The board is made ready for the turn as its start made it: no mark of a move that is gone,
  // and the chips that must capture known.
  world.destroy_all(board::kLastMove);
  const MatchKind& kind = controller->kind();
  common::Globals& now = common::globals(world);
  // Only some kinds have this hook. It runs before the leftovers go back, so that they have the
  // last word on the globals they cover.
  if (kind.before_turn) kind.before_turn(world, side_to_move(kind, now.turn));
  now.touch_move = 0;
  put_back(now, to->leftovers);
  controller->turn_over();
  controller->mark_turn_start();
  // Set for redo as well as undo, and only once the match has really moved. Help is kept outside
  // the turn starts, so going back does not clear it.
  history.help.undo = true;
  world.play_sound("snd_button");
}

// Undo or redo, dimmed while there is nothing to go to.
class HistoryButton : public common::Button {
 public:
  explicit HistoryButton(const Command* command)
      : common::Button(common::kGrowth, false, common::kAnswerGuardFrames), command_(command) {}

  void on_draw(engine::Canvas& canvas) override {
    const Controller* controller = current_controller(world());
    // Worked out afresh at each draw: frame 0 when there is a start to go to, frame 1 when there
    // is none or no match. It does not ask refused, so a button can look ready on the computer's
    // turn and still answer with a note.
    frame = controller && (controller->history().*command_->available)() ? 0 : 1;
    draw_self(canvas);
  }

 protected:
  void act() override { go_through_history(world(), *command_); }

 private:
  const Command* command_;
};

class HelpLine : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override {
    constexpr engine::Rgb kOnTheOverlay = 0x17212B;
    canvas.text(engine::Font::font2, text, static_cast<float>(x), static_cast<float>(y),
                kOnTheOverlay);
  }
  void fields(engine::Fields& out) const override { out.text("text", text); }

  std::string text;
};

}  // namespace

void show_help_line(engine::World& world, const Help& help) {
  // Under the result's buttons, on the overlay: the card has no room left under its score line.
  constexpr double kLineY = 388;
  // Expects at least one kind of help: with neither set, the last text would still claim a hint.
  // Both set gives the first text, undo alone the second.
  const char* said = help.undo && help.hint
                         ? engine::N_("Played with undo and a hint: not in the top five")
                     : help.undo ? engine::N_("Played with undo: not in the top five")
                                 : engine::N_("Played with a hint: not in the top five");
  auto& line = world.create_as<HelpLine>(kHelpLine, common::kMidX, kLineY);
  line.text = engine::tr(said);
}

// True means the caller must stop. Any note has been shown by then, so the caller adds none of its
// own.
bool refused(engine::World& world, const Controller& controller, const RefusalTexts& texts) {
  switch (refusal_now(world, controller)) {
    case Refusal::none:
      return false;
    case Refusal::match_over:
      return true;
    case Refusal::computers_turn:
      say_refused(world, texts.computers_turn);
      return true;
    case Refusal::not_turns_start:
      say_refused(world, texts.not_turns_start);
      return true;
  }
  return true;
}

// Over the middle of the board, where the pause's refusal stands.
void say_refused(engine::World& world, std::string_view text) {
  constexpr int kNoteFrames = 60;
  const common::Globals& g = common::globals(world);
  const engine::Entity* left = world.get(g.tile[1][1]);
  const engine::Entity* right = world.get(g.tile[1][board::kColumns]);
  // Halfway between the first and last tiles of a row: at 100 and 660 the note stands at 380.
  // Without both tiles it falls back to the middle of the screen.
  const double x = left && right ? (left->x + right->x) / 2 : common::kMidX;
  common::show_note(world, kUndoNote, std::string(engine::tr(text)), x, kNoteFrames);
}

void register_undo(engine::World& world) {
  // The buttons keep only a pointer to their command, which is why the commands are constants that
  // outlive them.
  world.add_type<HistoryButton>(kUndo, "undo", common::kMenuDepth, &kUndoCommand);
  world.add_type<HistoryButton>(kRedo, "redo", common::kMenuDepth, &kRedoCommand);
  common::add_floating_text(world, kUndoNote);
  world.add_type<HelpLine>(kHelpLine, "", common::kOverlayDepth);
}

}  // namespace match
