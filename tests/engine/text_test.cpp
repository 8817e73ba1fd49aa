/*
 * Checks translation by catalogue, the filling of placeholders, and the texts put into SVG
 * pictures. mo_file builds catalogue bytes in memory, Text::use parses them and makes them the
 * current language, and the tests then read through engine::tr or PictureTable::instantiate. That
 * language is global, so the fixture returns to English after each test.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/pictures.h"

namespace {

// A .mo file as msgfmt writes one: the header, then the strings the tables point to.
std::string mo_file(const std::vector<std::pair<std::string, std::string>>& entries) {
  const auto n = static_cast<std::uint32_t>(entries.size());
  // The header is seven 4-byte words, 28 bytes, and each table row is a length and an offset, 8
  // bytes. With the single entry Yes and Ja the tables start at 28 and 36, the strings at 44 and
  // 48, and the file is 51 bytes long.
  const std::uint32_t originals = 28, translations = originals + 8 * n;
  std::uint32_t at = translations + 8 * n;
  std::vector<std::uint32_t> words{0x950412de, 0, n, originals, translations, 0, 0};
  std::string strings;
  std::vector<std::uint32_t> tables;
  // All originals go first, then all translations, to match the two tables; the stored length
  // leaves out the closing NUL.
  for (int side = 0; side < 2; ++side)
    for (const auto& entry : entries) {
      const std::string& s = side == 0 ? entry.first : entry.second;
      tables.push_back(static_cast<std::uint32_t>(s.size()));
      tables.push_back(at);
      strings += s + '\0';
      at += static_cast<std::uint32_t>(s.size() + 1);
    }
  words.insert(words.end(), tables.begin(), tables.end());
  std::string out(reinterpret_cast<const char*>(words.data()), words.size() * 4);
  return out + strings;
}

class Text : public ::testing::Test {
 protected:
  void TearDown() override { engine::use_language("en", std::nullopt); }

  static void use(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto catalogue = engine::Catalogue::parse(mo_file(entries));
    // Fatal only within this helper: it returns without changing the language, and the test itself
    // goes on.
    ASSERT_TRUE(catalogue);
    engine::use_language("xx", std::move(catalogue));
  }
};

TEST_F(Text, TranslatesWhatTheCatalogueHasAndLeavesTheRestEnglish) {
  // A context and its text are joined by byte 4. The hex escape would swallow a following letter
  // from A to F, so a text starting with one needs a split literal.
  use({{"", "Content-Type: text/plain; charset=UTF-8\n"},
       {"Yes", "Ja"},
       {"ins2.3\x04Next", "Weiter"},
       {"Untranslated", ""}});
  EXPECT_EQ(engine::language(), "xx");
  EXPECT_EQ(engine::tr("Yes"), "Ja");
  EXPECT_EQ(engine::tr("No"), "No") << "a text the catalogue lacks stays English";
  EXPECT_EQ(engine::tr("Untranslated"), "Untranslated") << "an empty translation is none";
  EXPECT_EQ(engine::tr("Next", "ins2.3"), "Weiter");
  EXPECT_EQ(engine::tr("Next"), "Next") << "a context's translation is its own";
  EXPECT_EQ(engine::tr(""), "") << "the header is not a translation";
}

TEST_F(Text, EnglishHasNoCatalogue) {
  use({{"Yes", "Ja"}});
  engine::use_language("en", std::nullopt);
  EXPECT_EQ(engine::tr("Yes"), "Yes");
  EXPECT_EQ(engine::language(), "en");
}

TEST(Catalogue, MalformedFilesAreRefused) {
  const std::string good = mo_file({{"Yes", "Ja"}});
  std::string swapped_magic = good;
  std::swap(swapped_magic[0], swapped_magic[1]);
  std::string beyond = good;
  // Byte 32 is the low byte of that offset on a little-endian machine: 44 becomes 127 in a file of
  // 51 bytes.
  beyond[32] = '\x7f';  // the first original's offset points past the end
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"empty", ""},
               {"too short for its header", good.substr(0, 10)},
               {"not a catalogue", swapped_magic},
               {"strings cut off", good.substr(0, good.size() - 3)},
               {"offset beyond the end", beyond}};
  for (const auto& c : cases) EXPECT_FALSE(engine::Catalogue::parse(c.bytes)) << c.what;
  // The untouched bytes do parse, so the refusals above come from the damage and not from mo_file.
  ASSERT_TRUE(engine::Catalogue::parse(good));
  EXPECT_EQ(*engine::Catalogue::parse(good)->find("Yes"), "Ja");
}

TEST(Fill, ReplacesEveryPlaceholderWhereverTheTranslationPutsIt) {
  EXPECT_EQ(engine::fill("Score {score}", "score", "-2.50"), "Score -2.50");
  EXPECT_EQ(engine::fill("{label} gibt auf, {label}?", "label", "Spieler 1"),
            "Spieler 1 gibt auf, Spieler 1?");
  // Scanning the inserted value again would find the same placeholder without end.
  EXPECT_EQ(engine::fill("{x}", "x", "{x}"), "{x}") << "a value is not filled again";
  EXPECT_EQ(engine::fill("no place", "x", "y"), "no place");
}

TEST_F(Text, ArtTextsAreFilledInTheLanguageWithTheirMarksAndLabel) {
  engine::use_art_texts("# comment\nq.1\tSurrender, {label}?\nq.2\tTap a <g>ring</g> & go\n");
  const auto table = engine::PictureTable::parse("sprite q - 1 10 10 q.svg Player 1\n");
  const engine::Picture& q = table[0];
  const std::string svg = "<text>{{t:q.1}}</text><text>{{t:q.2}}</text><g class='{{label}}'/>";
  EXPECT_EQ(engine::PictureTable::instantiate(q, 0, svg),
            "<text id=\"text-0-q.1\">Surrender, Player 1?</text><text id=\"text-1-q.2\">Tap a "
            "<tspan fill=\"#3DDC84\" font-weight=\"bold\">ring</tspan> &amp; go</text>"
            "<g class='Player 1'/>");
  // An art text has its id as context, while the label is translated without one. Angle brackets
  // in the label are escaped, but the g marks of the text still become a tspan.
  use({{"q.1\x04Surrender, {label}?", "Aufgeben, {label}?"},
       {"Player 1", "Spieler <1>"},
       {"q.2\x04Tap a <g>ring</g> & go", "Tippe <g>Ring</g>"}});
  EXPECT_EQ(engine::PictureTable::instantiate(q, 0, svg),
            "<text id=\"text-0-q.1\">Aufgeben, Spieler &lt;1&gt;?</text><text id=\"text-1-q.2\">"
            "Tippe <tspan fill=\"#3DDC84\" font-weight=\"bold\">Ring</tspan></text>"
            "<g class='Player 1'/>")
      << "the label as a class stays the key it is";
  // An id missing from the art texts is an error rather than a blank in the picture.
  EXPECT_THROW(engine::PictureTable::instantiate(q, 0, "{{t:nowhere}}"), std::runtime_error);
}

}  // namespace
