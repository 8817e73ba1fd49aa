/*
 * Feeds a recorder hand-made frames of input and compares the script it writes with the expected
 * text. A recorder is opened with a path and a seed, which its header line repeats, then given the
 * events of one frame per call, and finished, which adds the last wait and `quit`. Input is
 * written as script commands, with waits counting the frames between them.
 */
#include "app/record.h"

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

using Event = engine::World::InputEvent;
using Kind = engine::World::InputKind;

// A file that cannot be opened reads as empty text, so the caller's comparison fails.
std::string read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RecorderTest, WritesWhatThePlayerDidFrameForFrame) {
  const std::string path = testing::TempDir() + "numbrel_record.script";
  app::Recorder recorder;
  ASSERT_TRUE(recorder.open(path, 42));
  // A wait counts frames from the last one written about, that one included: this empty frame and
  // the hover give `wait 2` before the press, and the press's own frame gives `wait 1` before the
  // drag. Events of one frame have no wait between them.
  recorder.frame({});
  recorder.frame({{Kind::move, 5, 5, {}}});  // hovering changes nothing: not written
  recorder.frame({{Kind::press, 100.4, 200.6, {}}});
  recorder.frame({{Kind::move, 120, 200, {}}});  // dragged while held: written
  recorder.frame({});
  recorder.frame({{Kind::release, 120, 201, {}}, {Kind::press, 300, 300, {}}});
  recorder.frame({{Kind::release, 300, 300, {}}});
  recorder.frame({});
  recorder.finish();
  EXPECT_EQ(read(path),
            "# Recorded play. Replay it with: numbrel --seed 42 --script " + path +
                "\n"
                "wait 2\npress 100.4 200.6\nwait 1\nmove 120 200\nwait 2\nrelease 120 201\n"
                "press 300 300\nwait 1\nrelease 300 300\nwait 2\nquit\n");
}

// A window scaled by a fraction maps its pixels between whole logical pixels: the recording
// holds each point so exactly that its replay presses the very same point.
TEST(RecorderTest, WritesPointsThatReadBackExactly) {
  // The scale is 2.25, so 584 / 2.25 is 259.555..., which no short decimal holds exactly.
  const double scale = 1080.0 / 480;  // 1920 x 1080, full screen
  const double points[] = {584 / scale, 583 / scale, 1 / 3.0, 799.99999999999989,
                           0.1 + 0.2,   -0.5,        1e-7};
  for (const double x : points) {
    const std::string path = testing::TempDir() + "numbrel_record_exact.script";
    app::Recorder recorder;
    ASSERT_TRUE(recorder.open(path, 1));
    recorder.frame({{Kind::press, x, 275, {}}});
    recorder.finish();
    const std::string text = read(path);
    const auto line = text.find("press ");
    ASSERT_NE(line, std::string::npos) << text;
    double read_back = 0;
    const char* start = text.c_str() + line + 6;
    // Parsing stops at the space after the number, so `end` points at the rest of the line,
    // checked below.
    const auto [end, error] = std::from_chars(start, text.c_str() + text.size(), read_back);
    ASSERT_EQ(error, std::errc()) << text;
    EXPECT_EQ(read_back, x) << text;
    EXPECT_EQ(std::string(end, 5), " 275\n") << text;
  }
}

// A key is written as itself, not as the presses it makes.
TEST(RecorderTest, WritesKeysAsKeyLines) {
  const std::string path = testing::TempDir() + "numbrel_record_keys.script";
  app::Recorder recorder;
  ASSERT_TRUE(recorder.open(path, 3));
  recorder.frame({{Kind::key, 0, 0, "shift+Tab"}});
  recorder.frame({});
  recorder.frame({{Kind::key, 0, 0, "Keypad Enter"}, {Kind::press, 7, 8, {}}});
  // Of the two moves after the release, the first is expected in the file and the second is not.
  recorder.frame({{Kind::release, 7, 8, {}}, {Kind::move, 9, 9, {}}, {Kind::move, 10, 10, {}}});
  recorder.finish();
  EXPECT_EQ(read(path), "# Recorded play. Replay it with: numbrel --seed 3 --script " + path +
                            "\nkey shift+Tab\nwait 2\nkey Keypad Enter\npress 7 8\nwait 1\n"
                            "release 7 8\nmove 9 9\nwait 1\nquit\n");
}

TEST(RecorderTest, ReportsAFileItCannotWrite) {
  app::Recorder missing;
  EXPECT_FALSE(missing.open("/no/such/folder/x.script", 1));
  app::Recorder full;  // opens, but nothing reaches it
  // On Linux this device opens but refuses written data, so open() must already have tried to
  // write the header to notice. The later calls must go on reporting failure.
  EXPECT_FALSE(full.open("/dev/full", 1));
  EXPECT_FALSE(full.frame({{Kind::press, 1, 1, {}}}));
  EXPECT_FALSE(full.finish());
}

// A run that is killed leaves everything played up to its last frame.
TEST(RecorderTest, EachFrameReachesTheFileAsItIsPlayed) {
  const std::string path = testing::TempDir() + "numbrel_record_live.script";
  app::Recorder recorder;
  ASSERT_TRUE(recorder.open(path, 7));
  ASSERT_TRUE(recorder.frame({}));
  ASSERT_TRUE(recorder.frame({{Kind::press, 10, 20, {}}}));
  // Read while the recorder is still open and unfinished: the press is there, but neither the wait
  // for its own frame nor `quit`.
  EXPECT_EQ(read(path), "# Recorded play. Replay it with: numbrel --seed 7 --script " + path +
                            "\nwait 1\npress 10 20\n");
}

}  // namespace
