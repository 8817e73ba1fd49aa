/*
 * Checks how a language is chosen from the environment's settings, and that the catalogues, the
 * embedded SVG files and the English text table agree with each other. The chosen language is
 * global state that engine::tr and the drawing of pictures read, so tests set it through
 * common::use_language and the fixture puts English back afterwards.
 */
#include "common/language.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/world.h"
#include "assets/embedded.h"
#include "engine/pictures.h"
#include "engine/text.h"

namespace {

class Language : public ::testing::Test {
 protected:
  void TearDown() override { common::use_language("en"); }
};

TEST_F(Language, TheLocaleChoosesALanguageTheGameSpeaksElseEnglish) {
  // The list is tried in order and wins over the locale: fr:es:de gives es, as fr is not offered.
  // A list with nothing usable, such as fr or ::, leaves the choice to the locale, while a C or
  // POSIX locale gives English even with de listed.
  const struct {
    const char* language_list;
    const char* locale;
    const char* chosen;
  } cases[] = {
      {"", "de_DE.UTF-8", "de"},   {"", "es_MX.UTF-8@euro", "es"},
      {"", "fr_FR.UTF-8", "en"},   {"fr:es:de", "de_DE", "es"},
      {"fr", "de_AT.UTF-8", "de"}, {"de", "C", "en"},
      {"de", "POSIX", "en"},       {"", "", "en"},
      {"en_GB:de", "de_DE", "en"}, {"::", "es", "es"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(common::language_for(c.language_list, c.locale), c.chosen)
        << "LANGUAGE=" << c.language_list << " locale " << c.locale;
}

TEST_F(Language, AnUnknownLanguageFallsBackToEnglish) {
  ASSERT_TRUE(common::use_language("de"));
  EXPECT_EQ(engine::tr("Yes"), "Ja");
  // The refusal still changes the language: German was set, and English is in force afterwards.
  EXPECT_FALSE(common::use_language("xx_YY"));
  EXPECT_EQ(engine::language(), "en");
  EXPECT_EQ(engine::tr("Yes"), "Yes");
  EXPECT_TRUE(common::use_language("es_ES.UTF-8"));
  EXPECT_EQ(engine::language(), "es");
}

TEST_F(Language, EveryLanguageWithACatalogueIsOffered) {
  const auto offered = common::languages();
  EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()),
            (std::set<std::string>{"en", "de", "es"}));
  EXPECT_EQ(offered.front(), "en");
}

// Every text id the SVG files name has its English, and every English text is named.
TEST_F(Language, TheArtAndItsTextTableNameTheSameIds) {
  const auto world = app::make_world();
  std::set<std::string> named, listed;
  const std::regex placeholder(R"(\{\{t:([^}]+)\}\})");
  for (int i = 0; i < assets::kEmbeddedFileCount; ++i) {
    const std::string name = assets::kEmbeddedFiles[i].name;
    if (!name.starts_with("svg/")) continue;
    const std::string svg(assets::file(name));
    for (std::sregex_iterator it(svg.begin(), svg.end(), placeholder), end; it != end; ++it)
      named.insert((*it)[1]);
  }
  const std::string table(assets::file("art_texts.tsv"));
  // Takes the text before the first tab of a row, skipping blank rows and those that start with #.
  const std::regex row(R"((?:^|\n)([^#\t\n][^\t\n]*)\t)");
  for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
    listed.insert((*it)[1]);
  EXPECT_EQ(named, listed);
  // Two empty sets would be equal too, so this makes sure the patterns found something.
  EXPECT_GT(named.size(), 300u);
}

// Every frame of every picture fills in, in every language, leaving no placeholder.
TEST_F(Language, EveryPictureFillsInInEveryLanguage) {
  const auto world = app::make_world();
  const engine::PictureTable& pictures = world->pictures();
  for (const std::string& code : common::languages()) {
    ASSERT_TRUE(common::use_language(code));
    for (int ref = 0; ref < pictures.size(); ++ref) {
      const engine::Picture& picture = pictures[ref];
      const std::string svg(assets::file("svg/" + picture.file));
      for (int frame = 0; frame < picture.frames; ++frame) {
        const std::string drawn = engine::PictureTable::instantiate(picture, frame, svg);
        // A leftover pair of opening braces marks an unfilled placeholder; the single-brace label
        // checked next comes from inside the texts themselves.
        EXPECT_EQ(drawn.find("{{"), std::string::npos) << code << ' ' << picture.name;
        EXPECT_EQ(drawn.find("{label}"), std::string::npos) << code << ' ' << picture.name;
      }
    }
  }
}

}  // namespace
