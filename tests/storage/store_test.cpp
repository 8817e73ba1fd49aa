/*
 * Runs the store against real files in a temporary folder and checks what ends up on disk, what
 * each call returns and what the store says on its stream. A missing file is passed over in
 * silence, while one that cannot be read costs a line. The last test needs no store: it sets
 * environment variables and checks which folders they lead to.
 */
#include "storage/store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

using storage::Place;

// A store over a fresh folder of its own, with what it says kept.
class StoreTest : public ::testing::Test {
 protected:
  // Writes behind the store's back. The parent folders come first, because an output stream
  // creates a file but no folder.
  void put(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  testing_support::TempFolder folder;
  // The order of these members matters: root is made from folder, and store from root and said.
  // They are destroyed in reverse, so the store goes while its stream and folder still exist.
  const std::filesystem::path root = folder.path();
  std::ostringstream said;
  std::unique_ptr<storage::Store> store =
      std::make_unique<storage::Store>(storage::Folders{root / "config", root / "data"}, said);
};

TEST_F(StoreTest, WritesTheFileWholeAndLeavesNoTemporaryName) {
  ASSERT_TRUE(store->write(Place::config, "settings", "one\n"));
  ASSERT_TRUE(store->write(Place::config, "settings", "two\n"));
  EXPECT_EQ(store->read(Place::config, "settings", 100), "two\n");
  EXPECT_FALSE(std::filesystem::exists(root / "config" / "settings.new"));
  EXPECT_EQ(said.str(), "");
}

TEST_F(StoreTest, AMissingFileIsNothingAndSaysNothing) {
  EXPECT_FALSE(store->read(Place::data, "scores", 100));
  EXPECT_FALSE(store->exists(Place::data, "scores"));
  EXPECT_EQ(said.str(), "");
  // A read must not create the folder it looks in.
  EXPECT_FALSE(std::filesystem::exists(root / "data"));
}

TEST_F(StoreTest, WhatCannotBeReadIsOneLine) {
  struct Case {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    const char* said;
  };
  // An ordinary open for reading blocks on a pipe with no writer, so a store that tried it would
  // hang here. The last file has 101 bytes, one over the limit passed to the read.
  const Case cases[] = {
      {"a directory", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       "is not a regular file"},
      {"a pipe", [](const std::filesystem::path& f) { mkfifo(f.c_str(), 0600); },
       "is not a regular file"},
      {"too large",
       [](const std::filesystem::path& f) { std::ofstream(f) << std::string(101, 'x'); },
       "is larger than 100 bytes"},
  };
  std::filesystem::create_directories(root / "data");
  for (const Case& c : cases) {
    // The stream gathers text from case to case, so it is emptied for the exact comparison below.
    said.str("");
    const std::filesystem::path file = root / "data" / c.name;
    c.make(file);
    EXPECT_FALSE(store->read(Place::data, c.name, 100)) << c.name;
    EXPECT_EQ(said.str(), "numbrel: " + file.string() + " " + c.said + "; using the defaults\n");
  }
}

TEST_F(StoreTest, AFileWithoutPermissionIsOneLine) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  put(root / "config" / "settings", "x\n");
  std::filesystem::permissions(root / "config" / "settings", std::filesystem::perms::none);
  EXPECT_FALSE(store->read(Place::config, "settings", 100));
  EXPECT_NE(said.str().find("settings cannot be read (Permission denied)"), std::string::npos)
      << said.str();
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsSaidOnce) {
  // A plain file in the folder's place makes every write fail whatever the permissions, even for
  // root. Three writes fail but one line is said, and the data folder still works.
  put(root / "config", "a file where the folder should be");
  EXPECT_FALSE(store->write(Place::config, "settings", "one\n"));
  EXPECT_FALSE(store->write(Place::config, "settings", "two\n"));
  EXPECT_FALSE(store->write_if_changed(Place::config, "settings", "three\n"));
  EXPECT_EQ(said.str(), "numbrel: cannot keep files in " + (root / "config").string() +
                            " (Not a directory); play goes on without them\n");
  EXPECT_TRUE(store->write(Place::data, "scores", "s\n"));
}

TEST_F(StoreTest, AFileWrittenAgainWithTheSameTextIsNotTouched) {
  ASSERT_TRUE(store->write_if_changed(Place::data, "scores", "a\n"));
  // The file goes without the store knowing. Writing the same text again then succeeds yet leaves
  // no file, so the comparison is with what the store remembers, not with the disk.
  std::filesystem::remove(root / "data" / "scores");
  ASSERT_TRUE(store->write_if_changed(Place::data, "scores", "a\n"));
  EXPECT_FALSE(store->exists(Place::data, "scores"));
  ASSERT_TRUE(store->write_if_changed(Place::data, "scores", "b\n"));
  EXPECT_EQ(store->read(Place::data, "scores", 10), "b\n");
  // Removing through the store makes it forget the text too, so the same text is written afresh.
  store->remove(Place::data, "scores");
  ASSERT_TRUE(store->write_if_changed(Place::data, "scores", "b\n"));
  EXPECT_TRUE(store->exists(Place::data, "scores"));
}

// Exports: each a file of its own, whole, beside the others and never over one.
TEST_F(StoreTest, ANewFileNeverReplacesAnother) {
  // With game-2.pdn taken, the three exports become game.pdn, game-3.pdn and game-4.pdn: the first
  // name has no number, and numbering starts at 2.
  put(root / "data" / "games" / "game-2.pdn", "someone else's\n");
  std::string why;
  std::vector<std::filesystem::path> written;
  for (const char* text : {"one\n", "two\n", "three\n"}) {
    const auto path = store->write_new(Place::data, "games", "game", ".pdn", text, why);
    ASSERT_TRUE(path) << why;
    written.push_back(*path);
  }
  const std::filesystem::path games = root / "data" / "games";
  EXPECT_EQ(written, (std::vector<std::filesystem::path>{games / "game.pdn", games / "game-3.pdn",
                                                         games / "game-4.pdn"}));
  EXPECT_EQ(store->read(Place::data, "games/game-2.pdn", 100), "someone else's\n");
  EXPECT_EQ(store->read(Place::data, "games/game-4.pdn", 100), "three\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(games),
                          std::filesystem::directory_iterator()),
            4)
      << "no temporary file is left";
}

TEST_F(StoreTest, ANewFileInAFolderThatCannotBeWrittenSaysWhy) {
  put(root / "data" / "games", "a file where the folder should be");
  std::string why;
  EXPECT_FALSE(store->write_new(Place::data, "games", "game", ".pdn", "x\n", why));
  EXPECT_EQ(why, "Not a directory");
}

TEST(Folders, FollowTheBaseDirectoryRules) {
  struct Case {
    const char* config_home;
    const char* data_home;
    const char* config;
    const char* data;
  };
  // An empty or relative value counts as unset, so the third case falls back to the folders under
  // HOME just as the second does.
  const Case cases[] = {
      {"/c", "/d", "/c/numbrel", "/d/numbrel"},
      {nullptr, nullptr, "/home/p/.config/numbrel", "/home/p/.local/share/numbrel"},
      {"", "relative", "/home/p/.config/numbrel", "/home/p/.local/share/numbrel"},
  };
  for (const Case& c : cases) {
    setenv("HOME", "/home/p", 1);
    c.config_home ? setenv("XDG_CONFIG_HOME", c.config_home, 1) : unsetenv("XDG_CONFIG_HOME");
    c.data_home ? setenv("XDG_DATA_HOME", c.data_home, 1) : unsetenv("XDG_DATA_HOME");
    const std::optional<storage::Folders> folders = storage::user_folders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->config, c.config);
    EXPECT_EQ(folders->data, c.data);
  }
  // XDG_DATA_HOME still holds the relative value of the last case, which does not count, so
  // without HOME neither folder has a base.
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_FALSE(storage::user_folders());
}

}  // namespace
