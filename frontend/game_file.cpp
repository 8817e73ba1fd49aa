#include "frontend/game_file.h"

#include <utility>

#include "frontend/startup.h"
#include "gamefile/pdn_file.h"
#include "match/review.h"

namespace frontend {
namespace {

// The match screen that shows the game: a computer that played the second side is faced as in
// a match against it.
const char* screen_of(const gamefile::Game& game) {
  const board::Position& start = game.record.start;
  const bool against_computer = start.computer == 2;
  if (start.game == board::Game::classic)
    return against_computer ? "rm_dama_game2" : "rm_dama_game1";
  return against_computer ? "rm_game2" : "rm_game";
}

}  // namespace

void open_game_file(engine::World& world, const std::string& path, std::ostream& err) {
  gamefile::Reading read = gamefile::read_pdn_file(path);
  if (!read.game) {
    err << "numbrel: " << path << ": " << read.error << '\n';
    return after_start_up(world, [](engine::World& w) { w.goto_screen("rm_menu"); });
  }
  after_start_up(world, [game = std::move(*read.game)](engine::World& w) {
    w.goto_screen_then(screen_of(game),
                       [game](engine::World& on) { match::review_game(on, game); });
  });
}

}  // namespace frontend
