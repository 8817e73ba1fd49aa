// Every screen in every language, reached as the scenarios reach them (clicking only buttons the
// dump shows): on each, every text stands within its place and the screen, and none is left in
// English where the catalogue translates it. Each view is saved as a PNG for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/world.h"
#include "assets/embedded.h"
#include "common/fonts.h"
#include "common/language.h"
#include "engine/text.h"
#include "frontend/register.h"
#include "platform/compositor.h"
#include "platform/raster.h"
#include "tests/support/annotated_script.h"
#include "tests/support/scenario.h"

namespace {

using engine::DrawCommand;

constexpr const char* kScenarios[] = {"frontend_flow.script",  "screens_walk.script",
                                      "tutorial_walk.script",  "single_player_match.script",
                                      "classic_match.script",  "classic_single_match.script",
                                      "undo_hint_match.script"};

// The scenario with a look taken after every dump, named by the dump's place in the run.
std::string with_looks(const std::string& script) {
  std::istringstream lines(script);
  std::string out;
  int dumps = 0;
  for (std::string line; std::getline(lines, line);) {
    out += line + "\n";
    if (line.starts_with("dump")) out += "screenshot " + std::to_string(dumps++) + "\n";
  }
  return out;
}

// The game's name stands as it is in every language.
const std::set<std::string> kNames = {"NUMBREL"};

// Two letters running: a word, not a column's letter.
bool has_a_word(const std::string& text) {
  int run = 0;
  for (char c : text) {
    run = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ? run + 1 : 0;
    if (run == 2) return true;
  }
  return false;
}

// The words of a filled-in frame that no catalogue text put there: any with a letter in them
// was left in the art as it was drawn.
std::vector<std::string> words_not_from_the_catalogue(const std::string& svg) {
  std::vector<std::string> words;
  for (auto at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
    const auto open_end = svg.find('>', at);
    const auto close = svg.find("</text>", open_end);
    if (open_end == std::string::npos || close == std::string::npos) break;
    if (svg.substr(at, open_end - at).find(engine::kTextIdPrefix) != std::string::npos) continue;
    std::string text;
    bool in_tag = false;
    for (char c : svg.substr(open_end + 1, close - open_end - 1)) {
      if (c == '<' || c == '>')
        in_tag = c == '<';
      else if (!in_tag)
        text += c;
    }
    if (has_a_word(text) && !kNames.contains(text)) words.push_back(text);
  }
  return words;
}

class LanguageWalk : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { common::use_language("en"); }

  // Runs one scenario in the language under test, looking at the screen at every dump.
  void walk(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string script = testing_support::scenario_text(name);
    ASSERT_FALSE(script.empty());
    world_ = app::make_world();
    world_->random().fix_seed(1);
    platform::Compositor compositor(world_->pictures(), common::kFonts);
    std::ostringstream out, err;
    app::ScriptRunner runner(
        *world_, [&] { world_->step(); },
        [&](const std::string& index, std::string& error) {
          look(name + " " + index);
          return !keep_view() ||
                 compositor.write_png(world_->canvas(), shot_path(name, index), error);
        },
        out);
    world_->start(frontend::kStartScreen);
    std::istringstream in(with_looks(script));
    EXPECT_EQ(runner.run(in, err), 0) << err.str();
    testing_support::AnnotatedRun run{testing_support::read_annotations(script), {}};
    std::istringstream dumps(out.str());
    for (std::string line; std::getline(dumps, line);)
      run.result.dumps.push_back(nlohmann::json::parse(line));
    for (const std::string& off : run.clicks_off_target()) ADD_FAILURE() << off;
  }

  void look(const std::string& where) {
    for (const DrawCommand& c : world_->canvas().commands()) {
      if (c.kind == DrawCommand::Kind::text)
        look_at_text(where, c);
      else
        look_at_art(where, c);
    }
  }

  void look_at_text(const std::string& where, const DrawCommand& c) {
    if (c.text.empty()) return;
    const double width = raster_.render_text(c.font, c.text, 0xFFFFFF).width;
    const double left = c.align == engine::Align::left    ? c.x
                        : c.align == engine::Align::right ? c.x - width
                                                          : c.x - width / 2;
    EXPECT_GE(left, 0) << where << ": \"" << c.text << "\" starts off the screen";
    EXPECT_LE(left + width, engine::kScreenWidth) << where << ": \"" << c.text << "\" runs off";
    if (language_ == "en") return;
    for (const std::string& english : translated_)
      if (c.text == english || (english.size() > 8 && c.text.starts_with(english)))
        ADD_FAILURE() << where << ": \"" << c.text << "\" is left in English";
  }

  void look_at_art(const std::string& where, const DrawCommand& c) {
    if (!looked_at_.insert({c.picture, c.frame}).second) return;
    const engine::Picture& picture = world_->pictures()[c.picture];
    // A frame beyond the picture's is drawn as its first.
    const int frame = c.frame >= 0 && c.frame < picture.frames ? c.frame : 0;
    for (const platform::TextSpan& span : platform::text_spans(picture, frame))
      EXPECT_TRUE(span.fits()) << where << ": " << picture.name << " frame " << frame << ' '
                               << span.key << " spans " << span.left << " to " << span.right
                               << ", its place " << span.place_left << " to " << span.place_right;
    if (language_ == "en") return;
    const std::string svg = engine::PictureTable::instantiate(
        picture, frame, std::string(assets::file("svg/" + picture.file)));
    for (const std::string& words : words_not_from_the_catalogue(svg))
      ADD_FAILURE() << where << ": " << picture.name << " frame " << frame << " says \"" << words
                    << "\" in every language";
  }

  // A view is the screen and the pictures on it larger than a square of the board (so a
  // chip moving makes no new view); each is saved once a language.
  bool keep_view() {
    constexpr int kSquare = 50;
    std::string view = world_->screen();
    std::set<engine::PictureRef> drawn;
    for (const DrawCommand& c : world_->canvas().commands()) {
      if (c.kind == DrawCommand::Kind::text) continue;
      const engine::Picture& picture = world_->pictures()[c.picture];
      if (picture.width > kSquare || picture.height > kSquare) drawn.insert(c.picture);
    }
    for (engine::PictureRef p : drawn) view += " " + std::to_string(p);
    return views_.insert(view).second;
  }

  std::string shot_path(const std::string& scenario, const std::string& index) const {
    const std::filesystem::path folder = std::filesystem::path(NUMBREL_WALK_SHOTS) / language_;
    std::filesystem::create_directories(folder);
    const std::string stem = scenario.substr(0, scenario.find('.'));
    return (folder / (stem + "-" + index + ".png")).string();
  }

  void SetUp() override {
    language_ = GetParam();
    ASSERT_TRUE(common::use_language(language_));
    if (language_ == "en") return;
    const std::string mo = std::string(assets::file("locale/" + language_ + ".mo"));
    const std::optional<engine::Catalogue> catalogue = engine::Catalogue::parse(mo);
    ASSERT_TRUE(catalogue) << language_;
    for (std::string_view id : catalogue->ids())
      if (id.find('\x04') == std::string_view::npos && engine::tr(id) != id)
        translated_.emplace_back(id);
    ASSERT_FALSE(translated_.empty());
  }

  std::string language_;
  std::vector<std::string> translated_;  // the English texts the catalogue changes
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::World> measuring_world_ = app::make_world();
  platform::Rasterizer raster_{measuring_world_->pictures(), common::kFonts};
  std::set<std::pair<engine::PictureRef, int>> looked_at_;
  std::set<std::string> views_;
};

TEST_P(LanguageWalk, EveryScreenFitsAndSpeaksTheLanguage) {
  for (const char* name : kScenarios) walk(name);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalk, ::testing::Values("en", "de", "es"),
                         [](const auto& param) { return param.param; });

}  // namespace
