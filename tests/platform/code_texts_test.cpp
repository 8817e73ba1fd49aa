// The texts the game's code draws (notes, the result's lines, the cues, the captions) measured
// in every language against the place each stands in.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/world.h"
#include "board/cursor.h"
#include "common/fonts.h"
#include "common/language.h"
#include "engine/number.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "platform/raster.h"

namespace {

using engine::Font;

// A text pattern's fields and the widest values each takes; a value is itself translated.
using Fills = std::map<std::string, std::vector<std::string>>;

// One spot on the screen and what may stand in it. If `made` is set, its lines are what gets
// measured, and `texts` then serves only to mark those ids as covered for
// EveryTextOfTheCodeIsMeasured.
struct Place {
  const char* what;
  Font font;
  double width;  // logical pixels
  std::vector<const char*> texts;
  Fills fills = {};
  // Where the code puts a line together from the texts, as it does.
  std::vector<std::string> (*made)() = nullptr;
};

// Starts with the true minus sign, U+2212, and not a hyphen, as the two differ in width.
const std::string kWidestScore = "\u2212112.50";

// Looks the name up at each call, so the result follows the language in use at that moment.
std::string side(const char* name) { return std::string(engine::tr(name)); }

// Called through Place::made once for each language, after it has been set, so nothing translated
// may be kept between calls. Each line holds both sides with the widest score, for two players and
// for a player against the computer.
std::vector<std::string> scores_lines() {
  std::vector<std::string> lines;
  const std::pair<const char*, const char*> kSides[] = {{"Player 1", "Player 2"},
                                                        {"You", "The computer"}};
  for (const auto& [first, second] : kSides)
    lines.push_back(side(first) + " " + kWidestScore + "   \u00B7   " + side(second) + " " +
                    kWidestScore);
  return lines;
}

std::vector<std::string> winners_scores() {
  return {side("Player 1 Score : ") + kWidestScore, side("Player 2 Score : ") + kWidestScore};
}

// These are ids, looked up by their exact letters and compared with the template's, so an odd
// wording such as "You has" must stay as it is here; only its translation is drawn.
const std::vector<const char*> kReasons = {
    "Player 1 took the last chip",
    "Player 2 took the last chip",
    "You took the last chip",
    "The computer took the last chip",
    "Time up: Player 1 has the higher score",
    "Time up: Player 2 has the higher score",
    "Time up: You has the higher score",
    "Time up: The computer has the higher score",
    "Time up: equal scores go to Player 1",
    "Time up: equal scores go to Player 2",
    "Time up: equal scores go to You",
    "Time up: equal scores go to The computer",
    "Player 1 ran out of time",
    "Player 2 ran out of time",
    "You ran out of time",
    "The computer ran out of time",
    "Player 1 cannot move",
    "Player 2 cannot move",
    "You cannot move",
    "The computer cannot move",
    "Player 1 surrendered",
    "Player 2 surrendered",
    "You surrendered",
    "The computer surrendered",
    "Played with undo and a hint: not in the top five",
    "Played with undo: not in the top five",
    "Played with a hint: not in the top five",
};

// The result's panel is 440 wide; its lines keep a margin of 16 each side.
constexpr double kResultLine = 440 - 2 * 16;

// Built once and used for every language, which works because it holds untranslated ids;
// texts_of() translates them at each use.
const std::vector<Place>& places() {
  static const std::vector<Place> table = {
      {"a note over the board",
       Font::font2,
       400,
       {"A capture is due", "The selected chip must move", "You can pause on your turn",
        "You can undo on your turn", "Undo only at the start of a turn", "Nothing to undo",
        "You can redo on your turn", "Redo only at the start of a turn", "Nothing to redo",
        "You can ask for a hint on your turn", "Hints only at the start of a turn"}},
      {"the result's reason", Font::font2, kResultLine, kReasons},
      {"the result's scores",
       Font::font2,
       kResultLine,
       {"Player 1", "Player 2", "You", "The computer"},
       {},
       scores_lines},
      {"the winner's score",
       Font::font3,
       kResultLine,
       {"Player 1 Score : ", "Player 2 Score : "},
       {},
       winners_scores},
      {"a capture's cue over its chip",
       Font::font0_17,
       150,
       {"Score {score}"},
       {{"score", {kWidestScore}}}},
      {"the review's caption under its list",
       Font::font2_13,
       176 - 2 * 12,
       {"The start", "Move {turn} of {turns}"},
       {{"turn", {"199"}}, {"turns", {"199"}}}},
      {"a top-five entry's level and day",
       Font::font2,
       270,
       {"{level}, {date}"},
       {{"level", {"Easy", "Medium", "Hard", "Expert"}}, {"date", {"2027-12-31"}}}},
      {"an option's value between its buttons", Font::font1, 180, {"FIXED", "RANDOM"}},
      {"an export's note over the board",
       Font::font2_13,
       436,
       {"Saved as {path}", "The game could not be saved: {why}",
        "There is no folder to save games in"},
       {{"path", {"\u2026/games/2027-12-31_23-59-59_classic.pdn"}},
        {"why", {"Permission denied"}}}},
  };
  return table;
}

// The board cursor's words, wrapped into each of the places they stand in.
struct WordsPlace {
  // Here the words are wrapped by a count of characters, place.line_chars, while `width` is the
  // room in logical pixels. The test checks that the first keeps within the second.
  const char* what;
  board::WordsPlace place;
  double width;
  std::vector<const char*> owners;
};
const std::vector<const char*> kMatchOwners = {"Your", "The computer's", "Player 1's",
                                               "Player 2's"};
const WordsPlace kWordsPlaces[] = {
    {"under the numbered match's log", {635, 354, 38, 2}, 300, kMatchOwners},
    {"in classic's second sidebar", {702, 340, 20, 3}, 190, kMatchOwners},
    {"left of a lesson's board", {85, 84, 19, 8}, 165, {"Your", "The other side's"}},
};
// The cursor's words are one of these patterns followed by the steps below, joined with commas.
const std::vector<const char*> kChipPatterns = {
    "{owner} crowned chip {number} on {square}", "{owner} chip {number} on {square}",
    "{owner} crowned chip on {square}", "{owner} chip on {square}"};
const std::vector<const char*> kSteps = {"captures {taken} to {square}", "to {square}",
                                         "square {square}"};

// Every way of filling `pattern` in the language in use.
std::vector<std::string> filled(const char* pattern, const Fills& fills) {
  // Starts from the translated pattern and replaces the list once for each field, with one text
  // for every value. "{level}, {date}" with four levels and one date gives 1, then 1, then 4
  // texts. With no fields only the pattern comes back; a field with an empty list of values would
  // leave no texts at all.
  std::vector<std::string> texts = {std::string(engine::tr(pattern))};
  for (const auto& [name, values] : fills) {
    std::vector<std::string> more;
    for (const std::string& text : texts)
      for (const std::string& value : values)
        more.push_back(engine::fill(text, name, std::string(engine::tr(value))));
    texts = std::move(more);
  }
  return texts;
}

// Needs the language to be set first, since both ways translate as they go.
std::vector<std::string> texts_of(const Place& place) {
  if (place.made) return place.made();
  std::vector<std::string> texts;
  for (const char* pattern : place.texts)
    for (std::string& text : filled(pattern, place.fills)) texts.push_back(std::move(text));
  return texts;
}

// The code's texts in the template: those with no context and not a picture's label.
std::set<std::string> code_texts() {
  // If the template cannot be read the set comes back empty, which the test using it catches by
  // its minimum size.
  std::ifstream pot(NUMBREL_POT);
  std::stringstream all;
  all << pot.rdbuf();
  std::set<std::string> ids;
  std::string entry, line;
  std::istringstream lines(all.str() + "\n");
  // Both flags belong to one entry and are cleared at the blank line that ends it. They work
  // because the comment and the context stand before the msgid in an entry.
  bool labelled = false, in_context = false;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      labelled = in_context = false;
      continue;
    }
    if (line.starts_with("#. picture")) labelled = true;
    if (line.starts_with("msgctxt")) in_context = true;
    // The empty msgid, which the template's header has, is no text. For the rest, seven characters
    // are cut before the id and one quote after it: `msgid "You"` is 11 long, so substr(7, 3)
    // leaves You.
    if (line.starts_with("msgid \"") && !labelled && !in_context && line != "msgid \"\"")
      ids.insert(line.substr(7, line.size() - 8));
  }
  return ids;
}

class CodeTexts : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT has left a test in the middle of its languages, so English is
  // back for the next one.
  void TearDown() override { common::use_language("en"); }
  // Measures by rendering the text and taking the picture's width; the colour has no bearing on
  // it.
  double width(Font font, const std::string& text) {
    return rasterizer_.render_text(font, text, 0xFFFFFF).width;
  }
  std::unique_ptr<engine::World> world_ = app::make_world();
  // Declared after world_, whose picture table it is built from.
  platform::Rasterizer rasterizer_{world_->pictures(), common::kFonts};
};

TEST_F(CodeTexts, EveryTextTheCodeDrawsFitsItsPlaceInEveryLanguage) {
  for (const std::string& code : common::languages()) {
    // Stops if a language cannot be set, as the widths would then be those of the language before.
    ASSERT_TRUE(common::use_language(code));
    for (const Place& place : places())
      for (const std::string& text : texts_of(place))
        EXPECT_LE(width(place.font, text), place.width)
            << code << ", " << place.what << ": \"" << text << "\"";
  }
}

TEST_F(CodeTexts, TheBoardCursorsWordsWrapWithinTheirPlaceInEveryLanguage) {
  // Each field has a single value, so filled() gives exactly one text and taking [0] below loses
  // none.
  const Fills fills = {{"number", {"12"}}, {"square", {"32"}}, {"taken", {"27"}}};
  for (const std::string& code : common::languages()) {
    ASSERT_TRUE(common::use_language(code));
    for (const WordsPlace& p : kWordsPlaces)
      for (const char* pattern : kChipPatterns)
        for (const char* owner : p.owners) {
          // The owner is filled in apart from the other fields because it changes from place to
          // place and has a translation of its own.
          std::string words =
              engine::fill(filled(pattern, fills)[0], "owner", std::string(engine::tr(owner)));
          // All three steps are added to make a long line. In English one case is "Your crowned
          // chip 12 on 32, captures 27 to 32, to 32, square 32".
          for (const char* step : kSteps) words += ", " + filled(step, fills)[0];
          for (const std::string& line :
               board::word_lines(words, p.place.line_chars, p.place.lines)) {
            // A letter beyond ASCII takes several bytes, and a line broken between them would no
            // longer be valid UTF-8.
            EXPECT_TRUE(engine::is_utf8(line)) << code << ", " << p.what << ": cut in a letter";
            EXPECT_LE(width(Font::font0_13, line), p.width)
                << code << ", " << p.what << ": \"" << line << "\"";
          }
        }
  }
}

// A text the code draws has its place in the tables above, so that it is measured.
TEST_F(CodeTexts, EveryTextOfTheCodeIsMeasured) {
  std::set<std::string> measured = {"English", "Deutsch", "Espa\u00F1ol"};  // each in itself
  for (const Place& place : places()) {
    // The ids go in untranslated, as the template has them, so this test does not depend on the
    // language in use.
    measured.insert(place.texts.begin(), place.texts.end());
    for (const auto& [name, values] : place.fills) measured.insert(values.begin(), values.end());
  }
  for (const auto* list : {&kChipPatterns, &kSteps}) measured.insert(list->begin(), list->end());
  for (const WordsPlace& p : kWordsPlaces) measured.insert(p.owners.begin(), p.owners.end());
  const std::set<std::string> code = code_texts();
  // Guards against a template that was not found or not understood: with few or no ids the loop
  // below would pass without checking much.
  ASSERT_GT(code.size(), 50u);
  // Checked one way only: an id in the template has to be in a table, but a table may hold values,
  // such as "199", that the template lacks.
  for (const std::string& id : code) EXPECT_TRUE(measured.count(id)) << "\"" << id << "\"";
}

}  // namespace
