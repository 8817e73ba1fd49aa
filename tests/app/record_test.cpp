/*
 * Feeds hand-made input frames to a recorder and compares the file it leaves with the script text
 * that would replay them. The calls go in the order open, frame for each frame, then finish.
 */
#include "app/record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Event = engine::World::InputEvent;
using Kind = engine::World::InputKind;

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
  recorder.frame({});
  recorder.frame({{Kind::move, 5, 5, {}}});  // hovering changes nothing: not written
  recorder.frame({{Kind::press, 100.4, 200.6, {}}});
  recorder.frame({{Kind::move, 120, 200, {}}});  // dragged while held: written
  recorder.frame({});
  recorder.frame({{Kind::release, 120, 201, {}}, {Kind::press, 300, 300, {}}});
  recorder.frame({{Kind::release, 300, 300, {}}});
  recorder.frame({});
  recorder.finish();
  // Each wait counts the frames from the last written events up to the next. The press comes in
  // the third frame, so "wait 2" precedes it, and its 100.4, 200.6 is rounded to 100 201. Two
  // events in one frame have no wait between them.
  EXPECT_EQ(read(path), "# Recorded play. Replay it with: numbrel --seed 42 --script " + path +
                            "\n"
                            "wait 2\npress 100 201\nwait 1\nmove 120 200\nwait 2\nrelease 120 201\n"
                            "press 300 300\nwait 1\nrelease 300 300\nwait 2\nquit\n");
}

TEST(RecorderTest, ReportsAFileItCannotWrite) {
  app::Recorder missing;
  EXPECT_FALSE(missing.open("/no/such/folder/x.script", 1));
  app::Recorder full;  // opens, but nothing reaches it
  EXPECT_FALSE(full.open("/dev/full", 1));
  // After a failed open, frame and finish can still be called, and both keep reporting the
  // failure.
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
  // Read while the recorder is still open, so finish cannot be what wrote this text.
  EXPECT_EQ(read(path), "# Recorded play. Replay it with: numbrel --seed 7 --script " + path +
                            "\nwait 1\npress 10 20\n");
}

}  // namespace
