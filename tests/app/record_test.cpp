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
  EXPECT_EQ(read(path), "# Recorded play. Replay it with: numbrel --seed 42 --script " + path +
                            "\n"
                            "wait 2\npress 100 201\nwait 1\nmove 120 200\nwait 2\nrelease 120 201\n"
                            "press 300 300\nwait 1\nrelease 300 300\nwait 2\nquit\n");
}

TEST(RecorderTest, ReportsAFileItCannotWrite) {
  app::Recorder recorder;
  EXPECT_FALSE(recorder.open("/no/such/folder/x.script", 1));
}

}  // namespace
