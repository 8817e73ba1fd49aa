/*
 * Carries the settings, the language, the window and the top five between runs as two small text
 * files, one in the config place and one in the data place. Text is tried on a scratch copy of the
 * globals first, and the real ones change only when the whole file is accepted; the writers
 * produce the line forms the readers take. load_kept reads the settings first, since their
 * remember switch decides whether the top five and the kept match follow, and keep_changes sends
 * both texts back through the store. Without a store, loading, writing and forgetting do nothing.
 */
#include "frontend/kept.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "common/globals.h"
#include "common/language.h"
#include "engine/types.h"
#include "match/kept_match.h"
#include "storage/record.h"

namespace frontend {
namespace {

using common::Globals;
using storage::Place;

constexpr const char* kSettingsFile = "settings";
constexpr const char* kTopFiveFile = "scores";
constexpr std::size_t kMaxFileBytes = 4096;

// The settings kept, by the names the automation gives them; all whole numbers.
constexpr std::string_view kKeptSettings[] = {
    "remember", "snd",   "music",     "achips1",       "achips2",    "aboard",
    "asidebar", "timer", "chip_mode", "operator_mode", "difficulty", "dama_level"};

// Kept beside those globals: the Language button's choice and the window, each written only
// once there is one.
struct Extra {
  std::string_view name;
  // Returns false for a value it refuses, and then leaves `g` as it was.
  bool (*read)(Globals& g, std::string_view value);
  // An empty optional leaves the line out of the written file.
  std::optional<std::string> (*write)(const Globals& g);
};

// The whole text must be the number: from_chars stops at the x of "12x", so `end` falls short and
// the result is false, though `number` already holds 12. Empty, overflowing or space-led text
// fails too.
bool parse_whole(std::string_view text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// The window never opens smaller than half the screen, nor larger than any display gives.
constexpr int kSmallestWidth = engine::kScreenWidth / 2;
constexpr int kSmallestHeight = engine::kScreenHeight / 2;
constexpr int kLargestSide = 16384;

// Takes just the names that common::languages() lists, so a choice read from a file is one
// load_kept can pass to use_language.
bool read_language(Globals& g, std::string_view value) {
  if (std::ranges::count(common::languages(), value) == 0) return false;
  g.language_choice = value;
  return true;
}

// "1280 720" splits at index 4 into 1280 and 720. Both sides are parsed and checked against the
// limits before either is stored, and a second space fails because parse_whole accepts no leftover
// characters.
bool read_window(Globals& g, std::string_view value) {
  const std::size_t space = value.find(' ');
  int width = 0, height = 0;
  if (space == std::string_view::npos || !parse_whole(value.substr(0, space), width) ||
      !parse_whole(value.substr(space + 1), height) || width < kSmallestWidth ||
      height < kSmallestHeight || width > kLargestSide || height > kLargestSide)
    return false;
  g.window.width = width;
  g.window.height = height;
  return true;
}

bool read_full_screen(Globals& g, std::string_view value) {
  if (value != "0" && value != "1") return false;
  g.window.full_screen = value == "1";
  return true;
}

constexpr Extra kExtras[] = {
    {"language", read_language,
     [](const Globals& g) -> std::optional<std::string> {
       if (g.language_choice.empty()) return std::nullopt;
       return g.language_choice;
     }},
    {"window", read_window,
     [](const Globals& g) -> std::optional<std::string> {
       if (g.window.width == 0) return std::nullopt;
       return std::to_string(g.window.width) + " " + std::to_string(g.window.height);
     }},
    {"full_screen", read_full_screen,
     [](const Globals& g) -> std::optional<std::string> {
       // Width 0 stands for no window yet, so this line is left out together with the size.
       if (g.window.width == 0) return std::nullopt;
       return g.window.full_screen ? "1" : "0";
     }},
};

// Null means the name is not an extra; read_settings then looks for it in kKeptSettings.
const Extra* extra_named(std::string_view name) {
  for (const Extra& extra : kExtras)
    if (extra.name == name) return &extra;
  return nullptr;
}

// Every line of the top five has this same name; its position in the file gives its rank.
constexpr std::string_view kEntry = "entry";
// Stands in the file for an empty date, so that an entry still has its three fields.
constexpr std::string_view kNoDate = "-";
// Level 0 is an entry without a level; 1 to 4 match the names the leaderboard shows, Easy to
// Expert.
constexpr int kHighestLevel = 4;

// 7 over 2 becomes "7/2", while 7 over 1 is just "7".
std::string fraction_text(engine::Fraction f) {
  if (f.denominator() == 1) return std::to_string(f.numerator());
  return std::to_string(f.numerator()) + "/" + std::to_string(f.denominator());
}

// Checks the shape alone: "2027-01-01" passes and "2027-1-1" does not. The size is tested first,
// which keeps the fixed indices within the text.
bool is_date(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

bool parse_level(std::string_view text, int& level) {
  return parse_whole(text, level) && level >= 0 && level <= kHighestLevel;
}

// "SCORE LEVEL DATE" of one entry, into the scratch globals' entry `i`.
bool read_entry(const engine::World& world, Globals& scratch, std::size_t i, std::string_view value,
                std::string& error) {
  // "7/2 4 2027-01-01" has its spaces at 3 and 5: the score is the first 3 characters, the level
  // the 5 - 3 - 1 = 1 character after the first space, and the date the rest from 6.
  const std::size_t first = value.find(' ');
  // A missing first space carries npos into `second`, so the one test below covers both.
  const std::size_t second = first == std::string_view::npos ? first : value.find(' ', first + 1);
  if (second == std::string_view::npos) {
    error = "an entry is not a score, a level and a date";
    return false;
  }
  // Entries count from 0 but the globals' names from 1: entry 0 sets "score1".
  const std::string score_name = "score" + std::to_string(i + 1);
  const std::string_view date = value.substr(second + 1);
  if (!scratch.set(world, score_name, value.substr(0, first)) ||
      !parse_level(value.substr(first + 1, second - first - 1), scratch.top_five_level[i]) ||
      (date != kNoDate && !is_date(date))) {
    error = "entry " + std::to_string(i + 1) + " is not a score, a level and a date";
    return false;
  }
  scratch.top_five_date[i] = date == kNoDate ? "" : std::string(date);
  return true;
}

// A refused file: one line, the defaults stand.
void refuse(Globals& g, Place place, const char* file, const std::string& why) {
  g.store->refuse(place, file, "is refused: " + why);
}

std::optional<std::string> read_file(Globals& g, Place place, const char* file) {
  return g.store->read(place, file, kMaxFileBytes);
}

}  // namespace

// The first pass checks names, repeats and values against the scratch copy and the second sets the
// real globals, so a bad last line cannot leave the earlier ones half applied.
bool read_settings(engine::World& world, std::string_view text, std::string& error) {
  const std::optional<std::vector<storage::Line>> lines = storage::read_record(
      text, kSettingsFile, std::size(kKeptSettings) + std::size(kExtras), error);
  if (!lines) return false;
  Globals& g = common::globals(world);
  Globals scratch = g;
  std::set<std::string> seen;
  for (const storage::Line& line : *lines) {
    const Extra* extra = extra_named(line.name);
    if (!extra && std::ranges::count(kKeptSettings, line.name) == 0) {
      error = "'" + line.name + "' is not a setting it keeps";
      return false;
    }
    if (!seen.insert(line.name).second) {
      error = "'" + line.name + "' is given twice";
      return false;
    }
    if (extra ? !extra->read(scratch, line.value) : !scratch.set(world, line.name, line.value)) {
      error = "'" + line.name + "' has a value it cannot hold";
      return false;
    }
  }
  for (const storage::Line& line : *lines)
    if (!extra_named(line.name)) g.set(world, line.name, line.value);
  // A file without these lines copies back the values `scratch` started with, so they stay as they
  // were.
  g.language_choice = scratch.language_choice;
  g.window = scratch.window;
  return true;
}

bool read_top_five(engine::World& world, std::string_view text, std::string& error) {
  const std::optional<std::vector<storage::Line>> lines =
      storage::read_record(text, kTopFiveFile, std::size(common::kTopFive), error);
  if (!lines) return false;
  Globals& g = common::globals(world);
  Globals scratch = g;
  // Emptied first, so that a file with three entries leaves the fourth and fifth blank instead of
  // keeping what the globals held.
  for (std::size_t i = 0; i < std::size(common::kTopFive); ++i) {
    scratch.*common::kTopFive[i] = 0;
    scratch.top_five_level[i] = 0;
    scratch.top_five_date[i].clear();
  }
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const storage::Line& line = (*lines)[i];
    if (line.name != kEntry) {
      error = "'" + line.name + "' is not an entry";
      return false;
    }
    if (!read_entry(world, scratch, i, line.value, error)) return false;
  }
  for (std::size_t i = 0; i < std::size(common::kTopFive); ++i) {
    g.*common::kTopFive[i] = scratch.*common::kTopFive[i];
    g.top_five_level[i] = scratch.top_five_level[i];
    g.top_five_date[i] = scratch.top_five_date[i];
  }
  return true;
}

std::string settings_text(const engine::World& world) {
  nlohmann::json all;
  // The settings are looked up by name in this dump. A name added to kKeptSettings must appear in
  // it as a number: all[key] makes a null for an absent one, and get<int> throws on that.
  world.globals()->dump(all);
  std::vector<storage::Line> lines;
  for (std::string_view name : kKeptSettings) {
    const std::string key(name);
    lines.push_back({key, std::to_string(all[key].get<int>())});
  }
  const Globals& g = common::globals(world);
  for (const Extra& extra : kExtras)
    if (const std::optional<std::string> value = extra.write(g))
      lines.push_back({std::string(extra.name), *value});
  return storage::write_record(kSettingsFile, lines);
}

std::string top_five_text(const engine::World& world) {
  const Globals& g = common::globals(world);
  std::vector<storage::Line> lines;
  // All five places are written, an empty one as "0 0 -", which read_entry turns back into an
  // empty date.
  for (std::size_t i = 0; i < std::size(common::kTopFive); ++i) {
    const std::string& date = g.top_five_date[i];
    lines.push_back({std::string(kEntry), fraction_text(g.*common::kTopFive[i]) + " " +
                                              std::to_string(g.top_five_level[i]) + " " +
                                              (date.empty() ? std::string(kNoDate) : date)});
  }
  return storage::write_record(kTopFiveFile, lines);
}

void load_kept(engine::World& world) {
  Globals& g = common::globals(world);
  // Remember off leaves no settings file, so nothing at all is read then.
  if (!g.store || !g.store->exists(Place::config, kSettingsFile)) return;
  std::string error;
  if (const std::optional<std::string> text = read_file(g, Place::config, kSettingsFile)) {
    if (!read_settings(world, *text, error)) refuse(g, Place::config, kSettingsFile, error);
  }
  // With language_given set, the kept choice stays in the globals but is not put to use here.
  if (!g.language_choice.empty() && !g.language_given) common::use_language(g.language_choice);
  if (g.remember == 0) return;
  if (const std::optional<std::string> text = read_file(g, Place::data, kTopFiveFile)) {
    if (!read_top_five(world, *text, error)) refuse(g, Place::data, kTopFiveFile, error);
  }
  match::load_kept_match(world);
}

void keep_changes(engine::World& world) {
  Globals& g = common::globals(world);
  // Because nothing is written while remember is 0, files removed by forget_kept do not come back
  // at the end of the next frame.
  if (!g.store || g.remember == 0) return;
  g.store->write_if_changed(Place::config, kSettingsFile, settings_text(world));
  g.store->write_if_changed(Place::data, kTopFiveFile, top_five_text(world));
}

// Does not look at remember, so it deletes the files whether the switch is on or off.
void forget_kept(engine::World& world) {
  Globals& g = common::globals(world);
  if (!g.store) return;
  g.store->remove(Place::config, kSettingsFile);
  g.store->remove(Place::data, kTopFiveFile);
  match::forget_kept_match(world);
}

}  // namespace frontend
