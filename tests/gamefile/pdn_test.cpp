/*
 * Checks that game files survive writing and reading, and that anything else is refused with a
 * reason. Seeded random games go through `write_pdn` and `read_pdn` and must come back equal;
 * fixed games pin down the exact text. A `Reading` holds either a game or an error, so the tables
 * of bad input look for a missing game and a telling phrase in the error. The last fixture does
 * the same for `read_pdn_file`, with real files in a temporary folder.
 */
#include "gamefile/pdn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "classic/setup.h"
#include "gamefile/pdn_file.h"
#include "numbered/setup.h"
#include "tests/support/random_openings.h"

namespace {

using gamefile::Game;
using gamefile::read_pdn;
using gamefile::write_pdn;

// A seeded random match of `kind`, played to its end or to whole turns past `steps`.
Game random_game(const random_openings::Kind& kind, std::mt19937& random, int steps) {
  Game game;
  game.white = "Player " + std::to_string(random() % 100);
  // The quotes inside the second name make the writer and reader deal with escaping in each game
  // without a computer.
  game.black = kind.computer ? "Computer (Expert)" : "Player \"2\"";
  game.date = "2027.01.01";
  game.record = {random_openings::opening_of(kind, random), {}};
  // A working copy: the record's start has to stay the opening, since the steps are replayed from
  // it.
  board::Position p = game.record.start;
  // Past `steps` the loop goes on while a capture series is open, so a record never stops in the
  // middle of a turn unless no move is left.
  for (int step = 0; step < steps || p.series_chip != board::kNoChip; ++step) {
    const board::MoveList list = board::moves(p);
    if (list.empty()) break;
    const board::Move m = list[static_cast<int>(random() % static_cast<unsigned>(list.size()))];
    board::apply(p, m);
    game.record.steps.push_back(m);
  }
  // Taken from the position after the last applied move, so the result written agrees with the
  // moves.
  game.result = board::outcome(p);
  return game;
}

TEST(PdnTest, ThousandSeededGamesReadBackToTheirMovesAndEnd) {
  // A fixed seed makes a failing match number lead to the same game on the next run.
  std::mt19937 random{20270102};
  for (int match = 0; match < 1000; ++match) {
    // The index runs through 0 to 3, which gives each of the four kinds 250 games.
    const random_openings::Kind& kind = random_openings::kKinds[match % 4];
    // The length, 0 to 499, is drawn before the call begins, so games of hardly any moves are
    // covered as well as long ones.
    const Game game = random_game(kind, random, static_cast<int>(random() % 500));
    const std::string text = write_pdn(game);
    const gamefile::Reading read = read_pdn(text);
    ASSERT_TRUE(read.game) << kind.what << ", match " << match << ": " << read.error << "\n"
                           << text;
    ASSERT_EQ(*read.game, game) << kind.what << ", match " << match << "\n" << text;
    // Equal records are not taken as proof enough: both are also replayed to their last step and
    // the positions compared.
    EXPECT_EQ(board::position_after(read.game->record, read.game->record.steps.size()),
              board::position_after(game.record, game.record.steps.size()));
    // Writing what was read must give the same bytes, so reading and saving a file again does not
    // alter it.
    EXPECT_EQ(write_pdn(*read.game), text);
  }
}

// The first turns of a classic match, as the file shows them to a person.
TEST(PdnTest, WritesTagsThenNumberedMovesThenTheResult) {
  Game game;
  game.white = "Ada";
  game.black = "Computer (Classic expert)";
  game.date = "2027.01.01";
  game.result = board::Result::second_side_wins;
  game.record = {classic::opening(), {}};
  // Set before the start is handed to `parse_record`, because the whole record is replaced by the
  // parsed one below. This is what puts Black in the Computer tag.
  game.record.start.computer = 2;
  const auto read = board::parse_record(
      game.record.start, std::vector<std::string>{"22-18", "11-15", "18-14", "10x19", "23x14"});
  ASSERT_TRUE(read);
  game.record = *read;
  // The result comes from `game.result` and not from the board: 0-1 stands at the end although the
  // five moves leave the match open. It appears twice, in its tag and after the last move.
  EXPECT_EQ(write_pdn(game),
            "[Event \"Numbrel\"]\n"
            "[Site \"?\"]\n"
            "[Date \"2027.01.01\"]\n"
            "[Round \"-\"]\n"
            "[White \"Ada\"]\n"
            "[Black \"Computer (Classic expert)\"]\n"
            "[Result \"0-1\"]\n"
            "[GameType \"23\"]\n"
            "[FEN \"W:W21,22,23,24,25,26,27,28,29,30,31,32:B1,2,3,4,5,6,7,8,9,10,11,12\"]\n"
            "[Computer \"Black\"]\n"
            "\n"
            "1. 22-18 11-15 2. 18-14 10x19 3. 23x14 0-1\n");
}

// A numbered match's start is the file's, numbers and signs included.
TEST(PdnTest, ANumberedStartKeepsItsNumbersSignsAndScores) {
  Game game;
  game.record = {numbered::opening(numbered::sign_layout3(), numbered::kFixedNumbers), {}};
  const std::string text = write_pdn(game);
  EXPECT_NE(text.find("[GameType \"99\"]"), std::string::npos);
  EXPECT_NE(text.find("[Rules \"The numbered game"), std::string::npos);
  // One entry for each of the 32 squares in order: twelve numbers, eight dashes for the empty
  // squares 13 to 20, then twelve numbers again.
  EXPECT_NE(
      text.find(
          "[Numbers \"3 5 9 12 8 11 4 1 6 2 7 10 - - - - - - - - 10 7 2 6 1 4 11 8 12 9 5 3\"]"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("[WhiteScore \"0\"]"), std::string::npos);
  const gamefile::Reading read = read_pdn(text);
  ASSERT_TRUE(read.game) << read.error;
  // The start must come back whole from the tags, since this record has no moves that could show a
  // difference.
  EXPECT_EQ(read.game->record.start, game.record.start);
}

// Files from elsewhere: other spacing, comments, variations, glyphs, other result tokens, tags
// this game does not know, and a second game after the first.
TEST(PdnTest, ReadsTheFirstGameOfAFileWrittenElsewhere) {
  const gamefile::Reading read = read_pdn(
      "; a collection\n"
      "[Event \"Club night\"]\n[White \"A \\\"the\\\" B\"]\n[Annotator \"C\"]\n"
      "[GameType \"23,W,8,8,A0,0\"]\n[Result \"2-0\"]\n\n"
      "1.22-18 {a quiet start} 11-15! 2. 18-14 $1 (2. 24-19 (2. 23-19) 15x24) 10x19?!\n"
      "% an escaped line\n"
      "3. 23x14 2-0\n\n"
      "[Event \"Second\"]\n[GameType \"23\"]\n1. 21-17 *\n");
  ASSERT_TRUE(read.game) << read.error;
  EXPECT_EQ(read.game->event, "Club night");
  EXPECT_EQ(read.game->white, "A \"the\" B");
  // The token 2-0 counts as a win for the first side, just as 1-0 does.
  EXPECT_EQ(read.game->result, board::Result::first_side_wins);
  // Only the main line's five moves remain. 24-19, 23-19 and 15x24 stand in variations, and 21-17
  // belongs to the second game.
  EXPECT_EQ(board::write_record(read.game->record),
            (std::vector<std::string>{"22-18", "11-15", "18-14", "10x19", "23x14"}));
}

constexpr const char* kClassicTags = "[GameType \"23\"]\n";
// A complete numbered start that is accepted as it stands; the cases below spoil one part of it
// each, so that the error can only be about that part.
constexpr const char* kNumberedTags =
    "[GameType \"99\"]\n"
    "[FEN \"W:W21,22,23,24,25,26,27,28,29,30,31,32:B1,2,3,4,5,6,7,8,9,10,11,12\"]\n"
    "[Numbers \"3 5 9 12 8 11 4 1 6 2 7 10 - - - - - - - - 10 7 2 6 1 4 11 8 12 9 5 3\"]\n"
    "[Signs \"+-x/+-x/+-x/+-x/+-x/+-x/+-x/+-x/\"]\n";

// Changes the first occurrence only. If `from` is not in the text, `replace` throws
// std::out_of_range, so a case cannot silently test unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string tags_times(int count) {
  std::string tags;
  // The number makes each name different; equal names would be refused as a tag standing twice
  // before the count mattered.
  for (int i = 0; i < count; ++i) tags += "[Tag" + std::to_string(i) + " \"x\"]\n";
  return tags;
}

// Two crowned chips stepping to and fro, `turns` turns long.
std::string shuttle(int turns) {
  std::string text = "[GameType \"23\"]\n[FEN \"W:WK29:BK4\"]\n";
  // After these four steps both chips stand where they began, so the sequence can be repeated to
  // any length and stay legal.
  constexpr const char* kSteps[] = {"29-25", "4-8", "25-29", "8-4"};
  for (int i = 0; i < turns; ++i) text += std::string(kSteps[i % 4]) + (i % 8 == 7 ? "\n" : " ");
  return text + " *\n";
}

TEST(PdnTest, EachBadFileIsOneLineThatSaysWhy) {
  struct Case {
    std::string what, text, says;
  };
  // A std::string, because two plain character pointers cannot be joined with +.
  const std::string s = kClassicTags;
  // `says` is a part of the expected error, chosen to tell the reasons apart. Several cases also
  // fix how bad input is quoted back: of a 30-digit move number only 24 digits and an ellipsis
  // appear, and the three control bytes after 22-18 come out as question marks. Dropping the 9
  // from the numbers leaves 31 entries for 32 squares.
  const Case kCases[] = {
      {"empty", "", "holds no game"},
      {"only a comment", "; nothing\n\n", "holds no game"},
      {"no game type", "[Event \"x\"]\n1. 22-18 *", "no GameType"},
      {"another game", "[GameType \"20\"]\n1. 32-28 *", "another kind (GameType 20)"},
      {"unclosed tag", "[Event \"x\n", "not closed on its line"},
      {"tag without a value", "[Event x]\n", "no quoted value"},
      {"tag without its bracket", "[Event \"x\" [Site \"y\"]", "Event is not closed"},
      {"long tag name", "[" + std::string(40, 'E') + " \"x\"]", "name is too long"},
      {"long tag value", "[Event \"" + std::string(600, 'x') + "\"]", "Event is too long"},
      {"too many tags", tags_times(65), "too many tags"},
      {"a tag twice", s + s, "GameType stands twice"},
      {"control byte in a tag", "[Event \"a\x01\"]", "not closed on its line"},
      {"not UTF-8", "[Event \"\xff\xfe\"]\n" + s + "*", "not UTF-8"},
      {"square past 32", "[GameType \"23\"]\n[FEN \"W:W33:B1\"]\n*", "FEN tag"},
      {"square twice", "[GameType \"23\"]\n[FEN \"W:W1,1:B2\"]\n*", "FEN tag"},
      {"one colour twice", "[GameType \"23\"]\n[FEN \"W:W1:W2\"]\n*", "FEN tag"},
      {"no side to move", "[GameType \"23\"]\n[FEN \"X:W1:B2\"]\n*", "FEN tag"},
      {"numbered without numbers", "[GameType \"99\"]\n[FEN \"W:W29:B4\"]\n*", "Numbers tag"},
      {"a number short", replaced(kNumberedTags, "3 5 9", "3 5"), "Numbers tag"},
      {"a bad sign", replaced(kNumberedTags, "\"+-x/", "\"%-x/"), "Signs tag"},
      {"a computer of no colour", s + "[Computer \"Red\"]\n*", "Computer tag"},
      {"an illegal move", s + "1. 22-17 *", "line 2: the move 22-17 is not"},
      {"a move of a side with no chips", "[GameType \"23\"]\n[FEN \"B:W29:B\"]\n1... 29-25 *",
       "the move 29-25"},
      {"a huge number", s + "1. " + std::string(30, '9') + "-18 *",
       "the move " + std::string(24, '9') + "... is not"},
      {"a hostile move", s + "1. 22-18\x1b\x07\x7f *", "the move 22-18??? is not"},
      {"unclosed comment", s + "1. 22-18 {and so on *", "comment is not closed"},
      {"deep variations", s + "1. 22-18 " + std::string(20, '(') + std::string(20, ')') + " *",
       "nested too deep"},
      {"unclosed variation", s + "1. 22-18 (1. 21-17 *", "variation is not closed"},
      {"stray bracket", s + "1. 22-18 ) *", "stray )"},
      {"no result", s + "1. 22-18 11-15\n", "no result at its end"},
      {"next game without a result", s + "1. 22-18\n" + s, "before the next game"},
      {"results differ", "[Result \"1-0\"]\n" + s + "1. 22-18 0-1", "Result tag"},
      {"scores differ", std::string(kNumberedTags) + "[WhiteScore \"7\"]\n*", "WhiteScore"},
      {"too large", s + std::string(gamefile::kMaxFileBytes, ' ') + "*", "larger than 1024 KiB"},
      {"too many moves", shuttle(gamefile::kMaxTurns + 1), "more than 4000 moves"},
  };
  for (const Case& c : kCases) {
    const gamefile::Reading read = read_pdn(c.text);
    EXPECT_FALSE(read.game) << c.what;
    EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
    // The message must stay on one line even where the file's own text is quoted in it.
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << c.what << ": " << read.error;
  }
  // The limits are tested from both sides: exactly `kMaxTurns` turns are read, one more is
  // refused. Likewise a score of 0 agrees with the moves where the 7 above did not.
  EXPECT_TRUE(read_pdn(shuttle(gamefile::kMaxTurns)).game);
  EXPECT_TRUE(read_pdn(std::string(kNumberedTags) + "[WhiteScore \"0\"]\n*").game);
}

// A file cut short anywhere before its result is refused, never read as a shorter game.
TEST(PdnTest, AFileCutAtAnyByteBeforeItsResultIsRefused) {
  std::mt19937 random{7};
  for (const random_openings::Kind& kind : random_openings::kKinds) {
    Game game = random_game(kind, random, 60);
    // Whatever the moves led to, a draw gives the longest token, 1/2-1/2, so that there are cuts
    // inside the result as well.
    game.result = board::Result::draw;
    const std::string text = write_pdn(game);
    // Searches from the back, because the Result tag near the top holds the same token.
    const size_t end = text.rfind("1/2-1/2");
    // The longest cut keeps end + 5 bytes, so the text stops at 1/2-1; that must not pass for a
    // finished game.
    for (size_t cut = 0; cut < end + 6; ++cut) {
      const gamefile::Reading read = read_pdn(std::string_view(text).substr(0, cut));
      ASSERT_FALSE(read.game) << kind.what << ", cut at " << cut;
      ASSERT_FALSE(read.error.empty());
    }
    // With all seven characters of the token the file is complete, even without its final newline.
    EXPECT_TRUE(read_pdn(std::string_view(text).substr(0, end + 7)).game);
  }
}

// Gives each test a folder of its own making, which is removed with everything in it afterwards.
class PdnFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    folder_ =
        std::filesystem::temp_directory_path() / ("numbrel-pdn-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // With an error code the call does not throw when a test has made no locked.pdn.
    std::error_code ignored;
    std::filesystem::permissions(folder_ / "locked.pdn", std::filesystem::perms::owner_all,
                                 ignored);
    std::filesystem::remove_all(folder_);
  }
  std::string file(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::filesystem::path folder_;
};

TEST_F(PdnFileTest, ReadsAGoodFileAndSaysWhyOfTheRest) {
  Game game;
  game.record = {classic::opening(), {}};
  const gamefile::Reading good = gamefile::read_pdn_file(file("good.pdn", write_pdn(game)));
  ASSERT_TRUE(good.game) << good.error;
  EXPECT_EQ(*good.game, game);

  // Written first and locked after, since the file could not be filled once its permissions are
  // gone.
  const std::string locked = file("locked.pdn", write_pdn(game));
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  struct Case {
    std::string what, path, says;
  };
  // Building this list also creates big.pdn and bad.pdn. The last case shows that errors about the
  // text come through the file reader too.
  const std::vector<Case> cases = {
      {"missing", (folder_ / "none.pdn").string(), "no such file"},
      {"a folder", folder_.string(), "a folder"},
      {"not a plain file", "/dev/null", "not a plain file"},
      {"too large", file("big.pdn", std::string(gamefile::kMaxFileBytes + 10, ' ')), "larger"},
      {"bad text", file("bad.pdn", "[GameType \"23\"]\n1. 1-2 *"), "the move 1-2"},
  };
  for (const Case& c : cases) {
    const gamefile::Reading read = gamefile::read_pdn_file(c.path);
    EXPECT_FALSE(read.game) << c.what;
    EXPECT_NE(read.error.find(c.says), std::string::npos) << c.what << ": " << read.error;
  }
  // Whoever may read every file reads this one too.
  if (::geteuid() != 0) {
    EXPECT_EQ(gamefile::read_pdn_file(locked).error, "it cannot be read");
  }
}

}  // namespace
