#include "match/export.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "common/globals.h"
#include "common/layout.h"
#include "common/note.h"
#include "common/table_button.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "gamefile/pdn.h"
#include "match/controller.h"
#include "match/results.h"
#include "match/review.h"
#include "storage/store.h"

namespace match {
namespace {

constexpr std::string_view kGamesFolder = "games";
constexpr size_t kNoteChars =
    38;  // of the path: the note then fits over the board in every language
constexpr int kNoteFrames = 300;
constexpr double kNoteY = 8;  // above the board
// Over the middle of the board, by board::Game; a pause menu's note takes the screen's middle.
constexpr double kReviewNoteX[] = {260, 387};
constexpr engine::Rgb kOverOverlay = 0x17212B, kAccent = 0xF2C94C;

// The moment of an export: the file's Date tag, and a file name that sorts by it.
struct Moment {
  std::string date, stamp;
};

Moment now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char date[16] = "", stamp[32] = "";
  std::strftime(date, sizeof date, "%Y.%m.%d", &local);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return {date, stamp};
}

// Files are read by other programs too: the names are English, with the computer's level.
constexpr const char* kNumberedComputers[] = {"Computer", "Computer (Easy)", "Computer (Medium)",
                                              "Computer (Hard)", "Computer (Expert)"};
constexpr const char* kClassicComputers[] = {"Computer (Classic)", "Computer (Classic expert)"};

template <size_t n>
const char* name_at(const char* const (&names)[n], int index) {
  return index >= 0 && static_cast<size_t>(index) < n ? names[index] : names[0];
}

std::string computer_name(const common::Globals& g, board::Game game) {
  return game == board::Game::classic ? name_at(kClassicComputers, g.dama_level)
                                      : name_at(kNumberedComputers, g.difficulty);
}

board::Result result_of(std::optional<board::Outcome> outcome) {
  if (!outcome) return board::Result::running;
  switch (*outcome) {
    case board::Outcome::first_side_wins:
      return board::Result::first_side_wins;
    case board::Outcome::second_side_wins:
      return board::Result::second_side_wins;
    case board::Outcome::draw:
      return board::Result::draw;
  }
  return board::Result::running;
}

// The game a review of a file shows, else the match on screen as far as it has been played.
std::optional<gamefile::Game> game_on_screen(engine::World& world, const Moment& moment) {
  if (const auto* review = world.first_as<Review>(kReviewNull); review && review->game())
    return *review->game();
  const Controller* controller = current_controller(world);
  if (!controller) return std::nullopt;
  gamefile::Game game;
  game.date = moment.date;
  const bool against_computer = controller->kind().opponent != nullptr;
  game.white = against_computer ? "Player" : "Player 1";
  game.black = against_computer ? computer_name(common::globals(world), controller->position().game)
                                : "Player 2";
  game.result = result_of(controller->outcome());
  game.record = controller->record();
  return game;
}

// Over a pause menu's overlay in dark text; over the board of a review in the accent colour.
void say(engine::World& world, board::Game game, std::string text) {
  const bool over_overlay = world.count(kWhite) > 0;
  world.destroy_all(kExportNote);
  auto& note = world.create_as<common::FloatingText>(
      kExportNote, over_overlay ? common::kMidX : kReviewNoteX[static_cast<size_t>(game)], kNoteY);
  note.text = std::move(text);
  note.colour = over_overlay ? kOverOverlay : kAccent;
  note.font = engine::Font::font2_13;
  note.life = kNoteFrames;
}

// The path's characters, a byte that is not UTF-8 shown as '?'.
std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> out;
  for (size_t at = 0; at < text.size();) {
    const size_t length = engine::utf8_sequence(text, at);
    out.push_back(length == 0 ? "?" : std::string(text.substr(at, length)));
    at += length == 0 ? 1 : length;
  }
  return out;
}

const common::ButtonDef kButtons[] = {{.type = kExportGame, .action = export_match}};

}  // namespace

std::string shortened_path(const std::filesystem::path& path, const std::string& home) {
  std::string text = path.string();
  if (!home.empty() && home != "/" && text.starts_with(home + "/"))
    text = "~" + text.substr(home.size());
  const std::vector<std::string> shown = characters(text);
  // A long path keeps its end, where the file's own name is, from a folder's start.
  size_t from = shown.size() > kNoteChars ? shown.size() - (kNoteChars - 1) : 0;
  if (const auto slash =
          std::find(shown.begin() + static_cast<std::ptrdiff_t>(from), shown.end(), "/");
      from > 0 && slash != shown.end())
    from = static_cast<size_t>(slash - shown.begin());
  std::string out = from > 0 ? "…" : "";
  for (size_t i = from; i < shown.size(); ++i) out += shown[i];
  return out;
}

void export_match(engine::World& world) {
  const Moment moment = now();
  const std::optional<gamefile::Game> game = game_on_screen(world, moment);
  if (!game) return;
  const board::Game kind = game->record.start.game;
  storage::Store* store = common::globals(world).store;
  if (!store)
    return say(world, kind, std::string(engine::tr("There is no folder to save games in")));
  std::string why;
  const std::optional<std::filesystem::path> path =
      store->write_new(storage::Place::data, kGamesFolder,
                       moment.stamp + (kind == board::Game::classic ? "_classic" : "_numbered"),
                       ".pdn", gamefile::write_pdn(*game), why);
  if (!path)
    return say(world, kind,
               engine::fill(engine::tr("The game could not be saved: {why}"), "why", why));
  world.debug("export: ", path->string());
  const char* home = std::getenv("HOME");
  say(world, kind,
      engine::fill(engine::tr("Saved as {path}"), "path", shortened_path(*path, home ? home : "")));
}

void register_export(engine::World& world) {
  common::add_buttons(world, kButtons, common::kOverlayDepth);
  world.add_type<common::FloatingText>(kExportNote, "", common::kOverlayDepth);
}

}  // namespace match
