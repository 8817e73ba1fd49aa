/*
 * Drives engine::World frame by frame and checks when timers, input, motion, screen changes and
 * drawing take effect. Probe entities write their events, with id and frame, into a log; the
 * fixture's tests create entities, set timers or queue input, call step, and then compare the log
 * or the entities' state. Queued input waits for the next step. The WorldMotion and WorldTypes
 * tests build their own worlds and keep no log.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr engine::TypeName kProbe{"probe"};
constexpr engine::TypeName kLeaver{"leaver"};
constexpr engine::TypeName kSetter{"setter"};
constexpr engine::TypeName kMaker{"maker"};

using engine::Entity;
using engine::EntityId;
using engine::World;

// box is 50 by 50 and an entity's position is its centre, so a probe at (100, 100) covers 75 to
// 125 each way. The press and wrap tests count on these sizes.
const char* kTable =
    "sprite   box   -  1  50  50  box.svg  -\n"
    "sprite   fx_sphere  -  1  24  24  s.svg  -\n";

// Records what happens to it, so tests can check the order of events.
struct Probe : Entity {
  // Shared by all probes because World constructs them itself; while it is null, as in tests
  // without the fixture, nothing is recorded.
  static inline std::vector<std::string>* log = nullptr;
  void note(const std::string& what) {
    if (log)
      log->push_back(what + " " + std::to_string(id()) + " @" + std::to_string(world().frame()));
  }
  void on_create() override { note("create"); }
  void on_destroy() override { note("destroy"); }
  void on_timer(int i) override { note("timer" + std::to_string(i)); }
  void on_press() override { note("press"); }
  void on_release() override { note("release"); }
  void on_leave() override { note("leave"); }
  void on_arrive() override { note("arrive"); }
};

// On timer 0, goes to another screen and then keeps working in the same handler.
struct Leaver : Probe {
  void on_timer(int i) override {
    Probe::on_timer(i);
    world().goto_screen("second");
    note("after-goto on " + world().screen());
  }
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : world(engine::PictureTable::parse(kTable)) {
    // log is declared before world, so it is built first and outlives it.
    Probe::log = &log;
    world.add_type<Probe>(kProbe, "box", 0);
    world.add_type<Leaver>(kLeaver, "box", 0);
    world.add_screen({"first", "", "", {}});
    world.add_screen({"second", "", "", {{kProbe, 10, 10}}});
    world.start("first");
    log.clear();
  }
  // This body runs before the members are destroyed, so whatever the world does while going away
  // is not recorded.
  ~WorldTest() override { Probe::log = nullptr; }

  std::vector<std::string> log;
  World world;
};

TEST_F(WorldTest, TimerSetToOneFiresOnTheNextFrameFromAnyPhase) {
  Entity& a = world.create(kProbe, 0, 0);
  a.set_timer(0, 1);  // set during frame 0
  world.step();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], "timer0 " + std::to_string(a.id()) + " @1");
}

TEST_F(WorldTest, TimerSetByAnEarlierEntityDuringTheTimerPhaseWaitsAFrame) {
  struct Setter : Probe {
    EntityId target = 0;
    // Leaves out the note, so the setter's own firing stays out of the log.
    void on_timer(int) override { world().get(target)->set_timer(3, 1); }
  };
  world.add_type<Setter>(kSetter, "", 0);
  // Created before its target, so its timer handler runs first within the phase.
  auto& setter = world.create_as<Setter>(kSetter, 0, 0);
  Entity& later = world.create(kProbe, 0, 0);
  setter.target = later.id();
  setter.set_timer(0, 2);
  world.step();
  world.step();  // frame 2: setter fires and arms the later entity's timer
  // Still 1: a timer set during the timer phase is not counted down in that same phase, even
  // though its entity comes later in the order.
  EXPECT_EQ(later.timer(3), 1);
  world.step();
  EXPECT_EQ(log.back(), "timer3 " + std::to_string(later.id()) + " @3");
}

TEST_F(WorldTest, TimerOfNFramesFiresExactlyNFramesLater) {
  Entity& a = world.create(kProbe, 0, 0);
  a.set_timer(7, 30);
  for (int i = 0; i < 29; ++i) world.step();
  // Only the creation so far: 29 frames have passed and the timer has one to go.
  EXPECT_EQ(log.size(), 1u);
  world.step();
  EXPECT_EQ(log.back(), "timer7 " + std::to_string(a.id()) + " @30");
}

TEST_F(WorldTest, GotoInsideAHandlerTakesEffectWhenTheHandlerReturns) {
  Entity& leaver_entity = world.create(kLeaver, 0, 0);
  // The ids are copied now, because the screen change removes the entities and references to them
  // would dangle.
  const EntityId leaver = leaver_entity.id();
  const EntityId sleeper = world.create(kProbe, 0, 0).id();
  // Goes by registered name: the Leaver, though a Probe in C++, stays active and its timer fires.
  world.deactivate(kProbe);
  leaver_entity.set_timer(0, 1);
  world.step();
  // The handler still ran on the old screen after asking to leave it.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[2], "timer0 " + std::to_string(leaver) + " @1");
  EXPECT_EQ(log[3], "after-goto on first " + std::to_string(leaver) + " @1");
  EXPECT_EQ(world.screen(), "second");
  // Old entities, the deactivated one included, are gone without destruction handlers.
  for (const auto& line : log) EXPECT_EQ(line.find("destroy"), std::string::npos) << line;
  const auto all = world.all_entities();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->type_name(), "probe");
  EXPECT_GT(all[0]->id(), sleeper);  // a fresh entity of the new screen
  EXPECT_EQ(all[0]->x, 10);
  EXPECT_EQ(world.get(sleeper), nullptr);
}

TEST_F(WorldTest, DeactivatedEntitiesKeepTimersAndAreNotFoundOrCounted) {
  Entity& a = world.create(kProbe, 100, 100);
  a.set_timer(2, 3);
  world.step();
  world.deactivate(kProbe);
  for (int i = 0; i < 10; ++i) world.step();
  // The first frame took the timer from 3 to 2, and the ten frames asleep left it there.
  EXPECT_EQ(a.timer(2), 2);
  EXPECT_EQ(world.count(kProbe), 0);
  EXPECT_EQ(world.first(kProbe), nullptr);
  EXPECT_EQ(world.find_at(kProbe, 100, 100), nullptr);
  world.queue_press(100, 100);
  world.step();
  EXPECT_EQ(log.size(), 1u);  // only its creation
  world.activate(kProbe);
  EXPECT_EQ(world.find_at(kProbe, 100, 100), &a);
  // Frame 12 went to the press, so the remaining 2 run out in frames 13 and 14.
  world.step();
  world.step();
  EXPECT_EQ(log.back(), "timer2 " + std::to_string(a.id()) + " @14");
}

TEST_F(WorldTest, EnumerationFollowsCreationOrder) {
  std::vector<EntityId> made;
  for (int i = 0; i < 5; ++i) made.push_back(world.create(kProbe, i, 0).id());
  // The entity leaves the enumeration and the count at once, with no step in between.
  world.destroy(*world.get(made[2]));
  std::vector<EntityId> seen;
  world.each(kProbe, [&](Entity& e) { seen.push_back(e.id()); });
  EXPECT_EQ(seen, (std::vector<EntityId>{made[0], made[1], made[3], made[4]}));
  EXPECT_EQ(world.count(kProbe), 4);
}

TEST_F(WorldTest, SlideArrivesExactlyOnTargetWithOneArrival) {
  Entity& a = world.create(kProbe, 85, 425);
  a.slide_to(185, 325, 5);  // two squares diagonally: 141.4 px
  int frames = 0;
  while (a.sliding() && frames < 100) {
    world.step();
    ++frames;
  }
  // 141.4 / 5 is 28.3: after 28 full steps of 5 about 1.4 px remain, and the 29th covers just
  // that.
  EXPECT_EQ(frames, 29);
  EXPECT_DOUBLE_EQ(a.x, 185);
  EXPECT_DOUBLE_EQ(a.y, 325);
  for (int i = 0; i < 5; ++i) world.step();
  int arrivals = 0;
  for (const auto& line : log) arrivals += line.rfind("arrive", 0) == 0;
  EXPECT_EQ(arrivals, 1);
}

// Slides back to where it started once, from its arrival handler.
struct Rebounder : Entity {
  void on_arrive() override {
    // Coming back to 0 is an arrival too, and without the flag it would start yet another slide.
    if (rebounded) return;
    rebounded = true;
    slide_to(0, y, 5);
  }
  bool rebounded = false;
};

// A frame with nothing moving skips the motion, so every way motion ends must leave a later
// slide moving.
TEST(WorldMotion, ASlideStillAdvancesAfterEveryWayMotionEnds) {
  constexpr engine::TypeName kRebounder{"rebounder"};
  auto steps = [](World& w, int n) {
    for (int i = 0; i < n; ++i) w.step();
  };
  auto slider = [](World& w, double to_x) -> Entity& {
    Entity& e = w.create(kProbe, 0, 0);
    e.slide_to(to_x, 0, 5);
    return e;
  };
  // Destroyed three frames into a slide: arrived by then if it went to 10, still going to 100.
  auto destroyed_sliding_to = [&](double to_x) {
    // to_x is copied, as the parameter is gone by the time the case runs; slider and steps live as
    // long as the test body.
    return [&, to_x](World& w) {
      Entity& e = slider(w, to_x);
      steps(w, 3);
      e.destroy();
      w.step();
    };
  };
  struct Case {
    const char* name;
    std::function<void(World&)> stop;
  };
  const Case kCases[] = {
      {"arrived",
       [&](World& w) {
         slider(w, 10);
         // At 5 px a frame, 10 is reached in two frames, so the third has nothing moving.
         steps(w, 3);
       }},
      {"arrived, then destroyed", destroyed_sliding_to(10)},
      {"destroyed while sliding", destroyed_sliding_to(100)},
      {"slid back by its arrival handler, then arrived",
       [&](World& w) {
         // Two frames out and two back, then two more at rest.
         w.create(kRebounder, 0, 0).slide_to(10, 0, 5);
         steps(w, 6);
       }},
      {"wrap changed, then stopped",
       [&](World& w) {
         Entity& e = w.create(kProbe, 0, 0);
         e.set_vertical_wrap_speed(3);
         // Passing from one nonzero speed to another must still leave a single motion for the
         // final 0 to end.
         e.set_vertical_wrap_speed(-3);
         w.step();
         e.set_vertical_wrap_speed(0);
       }},
      {"arrived while wrapping, then the wrap stopped",
       [&](World& w) {
         Entity& e = slider(w, 10);
         // Two motions on one entity end apart: the slide in its second frame, the wrap when its
         // speed is set to 0.
         e.set_vertical_wrap_speed(1);
         steps(w, 3);
         e.set_vertical_wrap_speed(0);
       }},
      {"dropped by a screen change",
       [&](World& w) {
         slider(w, 100);
         w.create(kProbe, 0, 0).set_vertical_wrap_speed(1);
         w.queue_goto("second");
         w.step();
       }},
  };
  for (const Case& c : kCases) {
    World w{engine::PictureTable::parse(kTable)};
    w.add_type<Probe>(kProbe, "box", 0);
    w.add_type<Rebounder>(kRebounder, "box", 0);
    w.add_screen({"first", "", "", {}});
    w.add_screen({"second", "", "", {}});
    w.start("first");
    c.stop(w);
    Entity& mover = slider(w, 100);
    w.step();
    // One frame at 5 px from 0; if the motion were skipped, the mover would still be at 0.
    EXPECT_DOUBLE_EQ(mover.x, 5) << c.name;
  }
}

TEST_F(WorldTest, PressGoesToEveryActiveEntityUnderThePointerAndLeaveFiresOnMovingOff) {
  Entity& a = world.create(kProbe, 100, 100);
  Entity& b = world.create(kProbe, 110, 100);
  world.create(kProbe, 300, 300);
  world.queue_press(105, 100);
  world.step();
  // Three creations and two presses: the probe at (300, 300) gets none.
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "press " + std::to_string(a.id()) + " @1");
  EXPECT_EQ(log[4], "press " + std::to_string(b.id()) + " @1");
  world.queue_move(131, 100);  // off a (75..125), still on b (85..135)
  world.step();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[5], "leave " + std::to_string(a.id()) + " @2");
}

// A frame's screen changes cost one: only the last is entered, where the first stood, so a
// press before them still reaches the screen the frame began on and none after them does.
TEST_F(WorldTest, ManyScreenChangesInOneFrameEnterOnlyTheLast) {
  const EntityId probe = world.create(kProbe, 100, 100).id();  // gone with its screen
  world.queue_press(100, 100);
  for (int i = 0; i < 10'000; ++i) {
    world.queue_goto(i % 2 ? "first" : "second");
    world.queue_press(10, 10);  // where the second screen's probe stands
  }
  world.queue_goto("second");
  // The first press, the 10,000 in the loop and one screen change: repeated changes take up a
  // single place in the queue.
  EXPECT_EQ(world.queued_input().size(), 10'002u);
  log.clear();
  world.step();
  EXPECT_EQ(world.screen(), "second");
  const std::vector<const Entity*> all = world.all_entities();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"press " + std::to_string(probe) + " @1",
                                           "create " + std::to_string(all[0]->id()) + " @1"}));
}

TEST_F(WorldTest, EntitiesMadeByInputTakePartFromTheNextPhaseOn) {
  // A press makes a probe under the pointer; the release of the same frame passes it by.
  struct Maker : Probe {
    void on_press() override { made = world().create(kProbe, x, y).id(); }
    EntityId made = 0;
  };
  world.add_type<Maker>(kMaker, "box", 0);
  auto& maker = world.create_as<Maker>(kMaker, 200, 200);
  world.queue_press(200, 200);
  world.queue_release(200, 200);
  world.step();
  ASSERT_NE(maker.made, 0);
  const std::string made = std::to_string(maker.made);
  for (const auto& line : log) EXPECT_NE(line, "release " + made + " @1");
  world.queue_release(200, 200);
  world.step();
  // The maker gets this release too, but the probe was created after it and so comes last.
  EXPECT_EQ(log.back(), "release " + made + " @2");
}

TEST_F(WorldTest, VerticalWrapMotionReentersAtTheOtherEdge) {
  Entity& a = world.create(kProbe, 400, -20);
  a.set_vertical_wrap_speed(-10);  // box is 50 high: wraps once it is 25 px above the top
  world.step();
  // -20 - 10 is -30, past the limit of -25, so the screen height 480 and the box height 50 are
  // added: 500.
  EXPECT_DOUBLE_EQ(a.y, -30 + 480 + 50);
  Entity& b = world.create(kProbe, 400, 500);
  b.set_vertical_wrap_speed(10);  // and once it is 25 px below the bottom, moving down
  world.step();
  // 500 + 10 is 510, past 505, so both heights are subtracted: -20. The next step moves on from
  // there without wrapping.
  EXPECT_DOUBLE_EQ(b.y, 510 - 480 - 50);
  world.step();
  EXPECT_DOUBLE_EQ(b.y, -10);
}

TEST_F(WorldTest, ParticlesLiveTwentyToThirtyFrames) {
  engine::ParticleKind kind;
  kind.speed = 5;
  kind.direction_max = 359;
  kind.life_min = 20;
  kind.life_max = 30;
  const int system = world.create_particle_system(-5);
  const int k = world.create_particle_kind(kind);
  world.burst(system, k, 400, 240, 30);
  const auto* s = world.particle_system(system);
  ASSERT_EQ(s->particles().size(), 30u);
  for (const auto& p : s->particles()) {
    EXPECT_GE(p.life, 20);
    EXPECT_LE(p.life, 30);
  }
  for (int i = 0; i < 19; ++i) world.step();
  // The shortest life is 20, so all 30 particles are left after 19 frames; after 30 frames even
  // the longest has ended.
  EXPECT_EQ(s->particles().size(), 30u);
  for (int i = 0; i < 11; ++i) world.step();
  EXPECT_TRUE(s->particles().empty());
}

TEST_F(WorldTest, DrawingOrderIsDepthThenCreation) {
  Entity& back = world.create(kProbe, 0, 0);
  Entity& front = world.create(kProbe, 1, 0);
  Entity& middle = world.create(kProbe, 2, 0);
  // The greatest depth is drawn first and so lies at the back; middle keeps depth 0. The x values
  // 0, 1 and 2 tell the three apart in the commands.
  back.depth = 10;
  front.depth = -10;
  world.step();
  const auto& cmds = world.canvas().commands();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].x, 0);
  EXPECT_EQ(cmds[1].x, 2);
  EXPECT_EQ(cmds[2].x, 1);
  (void)middle;
}

TEST(WorldTypes, ANameNoTypeHasIsAnErrorNotANoOp) {
  World world{engine::PictureTable::parse(kTable)};
  world.add_type<Entity>(kProbe, "box", 0);
  constexpr engine::TypeName kMisspelt{"prbe"};
  EXPECT_THROW(world.count(kMisspelt), std::logic_error);
  EXPECT_THROW(world.create(kMisspelt, 0, 0), std::logic_error);
  EXPECT_THROW(world.destroy_all(kMisspelt), std::logic_error);
  EXPECT_THROW(world.deactivate(kMisspelt), std::logic_error);
  EXPECT_THROW(world.add_type<Entity>(kProbe, "box", 0), std::logic_error);
  // A screen's entity types are checked when it is added, not when it is first entered.
  EXPECT_THROW(world.add_screen({"bad", "", "", {{kMisspelt, 0, 0}}}), std::logic_error);
  // None of the refused calls left an entity behind.
  EXPECT_EQ(world.count(kProbe), 0);
}

}  // namespace
