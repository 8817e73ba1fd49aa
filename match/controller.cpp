#include "match/controller.h"

#include "board/board.h"
#include "board/chip.h"
#include "board/lights.h"
#include "common/globals.h"
#include "common/layout.h"
#include "match/frozen.h"
#include "match/kept_match.h"
#include "match/position.h"
#include "match/results.h"

namespace match {
namespace {

constexpr double kBannerX = 300;

// Keep in step with Controller::on_timer, which maps the same timers back to outcomes. The return
// after the switch treats a value outside the enum as a draw.
int outcome_timer(board::Outcome outcome) {
  switch (outcome) {
    case board::Outcome::first_side_wins:
      return kFirstSideWinsTimer;
    case board::Outcome::second_side_wins:
      return kSecondSideWinsTimer;
    case board::Outcome::draw:
      return kDrawTimer;
  }
  return kDrawTimer;
}

board::Outcome loss_of(const board::Side& side) {
  return side.code == board::kFirstSide ? board::Outcome::second_side_wins
                                        : board::Outcome::first_side_wins;
}

}  // namespace

void show_results(engine::World& world, const MatchKind& kind, board::Outcome outcome,
                  Ending ending) {
  if (Controller* controller = current_controller(world)) {
    controller->ended_as(outcome);
    if (controller->resumed()) forget_kept_match(world);
  }
  show_result_display(world, *kind.results, kind.result_frames[static_cast<size_t>(outcome)],
                      ending);
}

void Controller::on_create() {
  engine::World& w = world();
  board::set_match(w, *this);
  kind_->set_up(w);
  position_ = read_position(w, *kind_);
  record_ = {position_, {}};
  if (kind_->turn_clock) set_timer(kTick, 1);
  common::globals(w).paused = 0;
  turn_opened();
  resume_pending_match(w, *this);
}

void Controller::on_timer(int index) {
  switch (index) {
    case kTick:
      return tick();
    case kFirstSideWinsTimer:
      return end_match(board::Outcome::first_side_wins);
    case kSecondSideWinsTimer:
      return end_match(board::Outcome::second_side_wins);
    case kDrawTimer:
      return end_match(board::Outcome::draw);
    case kEndTurnButtonTimer:
      return show_end_turn();
    case kHandOverTimer:
      return hand_over();
    case kFirstBannerTimer:
      return show_banner(0);
    case kSecondBannerTimer:
      return show_banner(1);
    case kBannerEndTimer:
      return end_banner();
    default:
      return;
  }
}

// The match is decided now, though its result shows next frame: from here on nothing pauses it,
// so no surrender can override the result.
// A board that was laid out by hand after the set-up is read again before its step is played.
// A step the core still does not offer would leave its position behind the board's; it is
// read off the board afresh at the next hand-over.
void Controller::play(const board::Move& move) {
  ++steps_;
  history_.step_played();
  if (!board::offers(position_, move) || !board_shows(world(), *kind_, position_))
    read_board_afresh();
  if (board::offers(position_, move)) {
    board::apply(position_, move);
    record_.steps.push_back(move);
    return;
  }
  world().debug("the rules core does not offer the step played; its position is read again");
  resync_ = true;
}

const board::Position& Controller::board_position() {
  if (position_.series_chip == board::kNoChip && !board_shows(world(), *kind_, position_))
    read_board_afresh();
  return position_;
}

void Controller::read_board_afresh() {
  position_ = read_position(world(), *kind_);
  record_ = {position_, {}};
}

void Controller::end_next_frame(board::Outcome outcome) {
  common::globals(world()).paused = 1;
  set_timer(outcome_timer(outcome), 1);
}

void Controller::end_with(board::Outcome outcome, Ending ending) {
  ending_ = ending;
  end_next_frame(outcome);
}

// The turn is over: the tick restarts from now and the turn clock is full again.
void Controller::turn_over() {
  remove_end_turn();
  restart_turn_clock();
}

void Controller::restart_turn_clock() {
  if (!kind_->turn_clock) return;
  common::Globals& g = common::globals(world());
  set_timer(kTick, kOneSecond);
  g.*kind_->turn_clock->seconds = kind_->turn_clock->full(g);
}

void Controller::freeze_at_end() {
  engine::World& w = world();
  common::globals(w).paused = 1;
  for (engine::TypeName type : kind_->frozen_at_end) w.deactivate(type);
  for (engine::TypeName type : kFrozenInEveryKind) w.deactivate(type);
}

void Controller::end_match(board::Outcome outcome) {
  engine::World& w = world();
  freeze_at_end();
  w.create(kWhite, common::kMidX, common::kMidY);
  const Ending by_last_capture{Ending::Why::last_chip,
                               index_of(side_to_move(*kind_, common::globals(w).turn))};
  show_results(w, *kind_, outcome, ending_.value_or(by_last_capture));
  remove_moves_and_banners();
}

// The side about to move must have a legal move; its first chip that has one passes the turn.
void Controller::hand_over() {
  check_moves_of(side_waiting(*kind_, common::globals(world()).turn));
}

// The check makes no light: it counts the chips' moves in the core, raising what their lights
// would raise.
void Controller::check_moves_of(const board::Side& next) {
  engine::World& w = world();
  if (resync_ || !board_shows(w, *kind_, position_)) {
    position_ = read_position(w, *kind_);
    position_.to_move = static_cast<std::uint8_t>(next.code);
    record_ = {position_, {}};
    resync_ = false;
  }
  common::Globals& g = common::globals(w);
  board::MoveList found;
  for (int chip = 0; chip < position_.chip_count; ++chip) {
    if (position_.chips[static_cast<size_t>(chip)].side != next.code) continue;
    board::turn_start_moves(g, position_, chip, found);
    for (const board::Move& m : found) board::raise_flags(g, position_, m, false);
    if (!found.empty()) return pass_turn(next);
  }
  end_with(loss_of(next), {Ending::Why::no_move, index_of(next)});
}

void Controller::remove_all_lights() {
  for (const board::Side* side : {kind_->first, kind_->second})
    board::remove_lights(world(), *side);
}

// No light of either side survives the turn passing: a light of the side that just moved would
// let it move again in the other side's turn.
void Controller::pass_turn(const board::Side& next) {
  remove_all_lights();
  remove_banners();  // one an end-turn press put up, if the answer came quickly
  if (opponent::BotControl* bot = thinking_computer(next)) bot->start_thinking();
  if (kind_->turn_passes == TurnPasses::after_banner)
    about_to_move_ = &next;
  else
    common::globals(world()).turn = next.turn;
  set_timer(banner_timer(next), 1);
  mark_turn_start();
}

// Compares addresses, so `next` must be one of the kind's own two Side objects; a copy of the
// first side would get the second banner.
int Controller::banner_timer(const board::Side& next) const {
  return &next == kind_->first ? kFirstBannerTimer : kSecondBannerTimer;
}

const board::Side& Controller::side_to_play() const {
  return about_to_move_ ? *about_to_move_ : side_to_move(*kind_, common::globals(world()).turn);
}

Standing standing_at(const MatchKind& kind, const board::Position& position) {
  Standing standing;
  for (size_t i = 0; i < 2; ++i) {
    const auto code = static_cast<size_t>((i == 0 ? kind.first : kind.second)->code - 1);
    standing.score[i] = position.score[code];
    standing.taken[i] = position.captured[code];
  }
  standing.first_to_move = position.to_move == kind.first->code;
  return standing;
}

Standing Controller::standing() const {
  const common::Globals& g = common::globals(world());
  Standing standing;
  for (size_t i = 0; i < 2; ++i) {
    const board::Side& side = i == 0 ? *kind_->first : *kind_->second;
    if (side.score) standing.score[i] = g.*side.score;
    if (side.opponent_losses) standing.taken[i] = g.*side.opponent_losses;
  }
  standing.first_to_move = &side_to_play() == kind_->first;
  return standing;
}

Controller* current_controller(engine::World& world) {
  return dynamic_cast<Controller*>(world.get(common::globals(world).match_controller));
}

// An end-turn press arms its banner 30 frames ahead; a quick answer may have brought the turn
// back by then.
void Controller::show_banner(int side_index) {
  const board::Side& side = side_index == 0 ? *kind_->first : *kind_->second;
  if (&side_to_play() != &side) return;
  const auto index = static_cast<size_t>(side_index);
  engine::Entity& banner = world().create(kind_->banners[index], kBannerX, common::kMidY);
  if (!kind_->banner_pictures[index].empty())
    banner.picture = world().picture(kind_->banner_pictures[index]);
  if (kind_->banner_frames[index])
    banner.frame = common::globals(world()).*kind_->banner_frames[index];
  set_timer(kBannerEndTimer, kBannerFrames);
}

// A turn that passes after its banner passes now, once its side has been made ready for it. This
// is the only place where the computer is asked to start a turn.
void Controller::end_banner() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  if (about_to_move_) {
    if (kind_->before_turn) kind_->before_turn(w, *about_to_move_);
    board::remove_lights(w, side_waiting(*kind_, about_to_move_->turn));
    g.turn = about_to_move_->turn;
    about_to_move_ = nullptr;
  }
  // A side that an end-turn press freed at once may have chosen its chip before this banner.
  if (board::count_lights(w, side_to_move(*kind_, g.turn)) == 0) g.touch_move = 0;
  remove_banners();
  turn_opened();
  ask_computer(g.turn);
}

// An end-turn press that frees the next side at once starts its turn before its banner, which
// then opens nothing new; a step played by then is not a turn's start either.
void Controller::turn_opened() {
  const board::Side& side = side_to_move(*kind_, common::globals(world()).turn);
  if (position_.series_chip != board::kNoChip || position_.to_move != side.code || hand_over_due())
    return;
  mark_turn_start();
  if (!side.computer) history_.turn_started(world(), steps_);
}

void Controller::mark_turn_start() {
  std::optional<Snapshot> now = take_snapshot(world());
  if (!now || position_.series_chip != board::kNoChip) return;
  turn_start_ = TurnStart{std::move(*now), leftovers_of(common::globals(world()))};
  turn_start_steps_ = steps_;
}

bool Controller::resume(const TurnStart& start, long steps, UndoTurns undo, Help help) {
  engine::World& w = world();
  if (!restore_snapshot(w, start.match)) return false;
  common::Globals& g = common::globals(w);
  if (kind_->before_turn) kind_->before_turn(w, side_to_move(*kind_, g.turn));
  put_back(g, start.leftovers);
  steps_ = steps;
  history_.set_turns(std::move(undo));
  history_.help = help;
  resumed_ = true;
  mark_turn_start();
  return true;
}

bool Controller::decided() const {
  return world().count(kResult) > 0 || position_.result != board::Result::running ||
         timer(kFirstSideWinsTimer) > 0 || timer(kSecondSideWinsTimer) > 0 || timer(kDrawTimer) > 0;
}

void Controller::ask_computer(int side_turn) {
  const opponent::OpponentKind* computer = kind_->opponent;
  if (!computer || side_turn != computer->side->turn) return;
  if (opponent::BotControl* bot = thinking_computer(*computer->side)) {
    bot->start_thinking();
    bot->set_timer(opponent::kFirstChoiceTimer, computer->first_choice_delay);
  }
}

// The computer's opponent entity when `next` is its side. The computer that looks ahead starts
// as soon as the turn is decided to be its, so its search runs while the banner stands.
opponent::BotControl* Controller::thinking_computer(const board::Side& next) {
  const opponent::OpponentKind* computer = kind_->opponent;
  if (!computer || &next != computer->side) return nullptr;
  return static_cast<opponent::BotControl*>(world().first(computer->type));
}

void Controller::stop_the_flow() {
  for (int t : {kHandOverTimer, kEndTurnButtonTimer, kFirstBannerTimer, kSecondBannerTimer,
                kBannerEndTimer, kFirstSideWinsTimer, kSecondSideWinsTimer, kDrawTimer})
    set_timer(t, 0);
  about_to_move_ = nullptr;
  ending_.reset();
  resync_ = false;
  remove_moves_and_banners();
  if (const opponent::OpponentKind* computer = kind_->opponent)
    if (auto* bot = static_cast<opponent::BotControl*>(world().first(computer->type))) {
      bot->set_timer(opponent::kFirstChoiceTimer, 0);
      bot->set_timer(opponent::kContinuationTimer, 0);
      bot->stop_thinking();
    }
}

void Controller::restart_from(const board::Position& position, const board::Record& record) {
  stop_the_flow();
  position_ = position;
  const bool leads_here = board::position_after(record, record.steps.size()) == position;
  record_ = leads_here ? record : board::Record{position, {}};
  ask_computer(position.to_move == kind_->first->code ? kind_->first->turn : kind_->second->turn);
  mark_turn_start();
}

void Controller::show_game(const board::Record& record) {
  stop_the_flow();
  position_ = board::position_after(record, record.steps.size());
  record_ = record;
  freeze_at_end();
}

void Controller::take_scores_and_counts() {
  const board::Position seen = read_position(world(), *kind_);
  position_.score = seen.score;
  position_.captured = seen.captured;
}

void follow_set_globals(engine::World& world) {
  if (Controller* controller = current_controller(world)) controller->take_scores_and_counts();
}

void Controller::show_end_turn() {
  const bool first = common::globals(world()).turn == kind_->first->turn;
  const Point at = kind_->end_turn_at[first ? 0 : 1];
  if (kind_->end_turn) world().create(*kind_->end_turn, at.x, at.y);
}

void Controller::remove_moves_and_banners() {
  remove_all_lights();
  remove_end_turn();
  remove_banners();
}

void Controller::remove_end_turn() {
  if (kind_->end_turn) world().destroy_all(*kind_->end_turn);
}

void Controller::remove_banners() {
  for (engine::TypeName banner : kind_->banners) world().destroy_all(banner);
}

void Controller::end_turn_pressed() {
  engine::World& w = world();
  common::Globals& g = common::globals(w);
  if (g.paused != 0) return;
  const board::Side& mover = side_to_move(*kind_, g.turn);
  const board::Side& next = side_waiting(*kind_, g.turn);
  on_end_turn(mover);
  play(board::Move::end_turn());
  g.turn = next.turn;
  remove_all_lights();
  remove_end_turn();
  if (kind_->end_turn_checks_next_side) {
    g.touch_move = 0;
    return check_moves_of(next);
  }
  set_timer(banner_timer(next), kBannerFrames);
  if (!kind_->end_turn_frees_at_once) return;
  g.touch_move = 0;
  if (kind_->turn_clock) set_timer(kTick, kOneSecond);
  turn_opened();
}

}  // namespace match
