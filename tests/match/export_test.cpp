// Where an export went, as its note shows it.
#include "match/export.h"

#include <gtest/gtest.h>

namespace {

// A shown path has at most 38 characters, the ellipsis included. It is cut at a slash where
// possible: adding "/games" to the dated name would make 40, so only the name stays. The name of
// 60 y's has no such slash and is cut inside.
TEST(ExportNote, ShowsThePathShortenedToItsEnd) {
  const std::string games = "/home/ada/.local/share/numbrel/games/";
  const struct {
    std::string path, home, shown;
  } kCases[] = {
      {games + "a.pdn", "/home/ada", "~/.local/share/numbrel/games/a.pdn"},
      {games + "a.pdn", "/home/ad",
       "…/ada/.local/share/numbrel/games/a.pdn"},  // not under the home folder
      {games + "a.pdn", "", "…/ada/.local/share/numbrel/games/a.pdn"},
      {"/data/" + std::string(30, 'x') + "/games/2027-01-01_05-06-04_numbered.pdn", "",
       "…/2027-01-01_05-06-04_numbered.pdn"},
      {"/" + std::string(60, 'y') + ".pdn", "", "…" + std::string(33, 'y') + ".pdn"},
      {"/d\xff/g\xc3\xa9.pdn", "", "/d?/gé.pdn"},
  };
  for (const auto& c : kCases) EXPECT_EQ(match::shortened_path(c.path, c.home), c.shown) << c.path;
}

}  // namespace
