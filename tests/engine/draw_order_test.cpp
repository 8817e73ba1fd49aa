// The drawing order is kept from frame to frame and patched as things come, go and change
// depth; whatever happened, each frame must draw exactly what a fresh sort of the live entities
// and particle systems gives: greater depth first, then creation order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/world.h"

namespace {

using engine::Entity;
using engine::EntityId;
using engine::World;

constexpr engine::TypeName kTag{"tag"};
constexpr engine::TypeName kSpawner{"spawner"};
constexpr engine::TypeName kLeaver{"leaver"};

const char* kTable =
    "sprite   box   -  1  50  50  box.svg  -\n"
    "sprite   fx_sphere  -  1  24  24  s.svg  -\n";

// Each entity and particle system is drawn as one sprite whose x tells which one it is.
struct Scene {
  // The type and both screens are registered before the start. Nothing is placed on "other", so
  // after a change to it the canvas should become empty.
  Scene() : world(engine::PictureTable::parse(kTable)) {
    world.add_type<Entity>(kTag, "box", 0);
    world.add_screen({"board", "", "", {}});
    world.add_screen({"other", "", "", {}});
    world.start("board");
  }

  // The tag becomes the x position and is never reused within a scene. Systems draw from the same
  // counter, so a list of x values names both entities and systems without doubt.
  Entity& make(int depth) {
    Entity& e = world.create(kTag, next_tag++, 0);
    e.depth = depth;
    made.push_back(&e);
    return e;
  }
  // A system holding one particle that stays where it was burst.
  void make_system(int depth) {
    engine::ParticleKind still;
    // Far longer than the longest test, which runs 300 frames, so a system's particle never
    // expires and each system keeps contributing one sprite.
    still.life_min = still.life_max = 1'000'000;
    const int system = world.create_particle_system(depth);
    world.burst(system, world.create_particle_kind(still), next_tag++, 0, 1);
    systems.push_back(system);
  }

  std::vector<float> drawn() const {
    std::vector<float> xs;
    for (const engine::DrawCommand& c : world.canvas().commands()) xs.push_back(c.x);
    return xs;
  }
  // Builds the expected order from the world's present state alone, without looking at the canvas
  // or at any earlier frame. The cast to float matches the type of the drawn x; the small whole
  // tags survive it exactly.
  std::vector<float> fresh_sort() const {
    struct Thing {
      int depth;
      EntityId order;
      float x;
    };
    std::vector<Thing> things;
    for (const Entity* e : world.all_entities())
      if (e->active()) things.push_back({e->depth, e->id(), static_cast<float>(e->x)});
    for (int s : systems)
      if (const engine::ParticleSystem* system = world.particle_system(s))
        for (const engine::Particle& p : system->particles())
          things.push_back({system->depth(), system->order(), p.x});
    // At depths 3, 2 and 3 with orders 1, 2 and 3, the result is 1, 3, 2. The order must differ
    // between things of equal depth, since std::sort promises nothing about the sequence of equal
    // elements.
    std::sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) {
      return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    std::vector<float> xs;
    for (const Thing& t : things) xs.push_back(t.x);
    return xs;
  }

  World world;
  int next_tag = 1;
  std::vector<Entity*> made;  // in creation order, destroyed ones too
  std::vector<int> systems;
};

// What one frame does before it runs: make, destroy or move the entity made `index`-th.
struct Op {
  enum Kind { make, make_system, destroy, set_depth } kind;
  int depth = 0;
  // Counts from 0 over the whole case. Destroyed entities keep their place and particle systems
  // are not counted, so after an entity, a system and an entity, index 1 is the second entity.
  int index = 0;
};
struct Case {
  std::string name;
  std::vector<std::vector<Op>> frames;
};

Op made_at(int depth) { return {Op::make, depth}; }
Op system_at(int depth) { return {Op::make_system, depth}; }
Op destroyed(int index) { return {Op::destroy, 0, index}; }
Op moved(int index, int depth) { return {Op::set_depth, depth, index}; }

// In the first case the entities have tags 1 to 4. Frame 3 raises tag 3 to depth 10 above the
// others at 0, giving 3, 1, 2, 4; the last frame puts all at 0 again, giving 1, 2, 3, 4. No case
// may touch an entity destroyed in an earlier frame, because its pointer in made no longer leads
// to a live object.
const Case kCases[] = {
    {"depth changes tie with older and newer entities",
     {{made_at(10), made_at(0), made_at(0), made_at(0)},
      {moved(0, 0)},
      {moved(2, 10)},
      {moved(1, -5), moved(3, -5)},
      {moved(1, 0), moved(2, 0), moved(3, 0)}}},
    {"destroyed and made in the same frame",
     {{made_at(5), made_at(5), made_at(5)},
      {destroyed(1), made_at(5)},
      {destroyed(0), made_at(7), made_at(5)},
      {destroyed(4), destroyed(2), made_at(3)}}},
    {"made and destroyed before its first drawing",
     {{made_at(1), made_at(2)}, {made_at(1), destroyed(2), made_at(1)}}},
    {"made, then moved before its first drawing",
     {{made_at(0), made_at(0)}, {made_at(0), moved(2, 20), made_at(20)}, {moved(2, 0)}}},
    {"particle systems tie with entities by creation order",
     {{made_at(3), system_at(3), made_at(3)},
      {moved(0, 2), system_at(2)},
      {moved(1, 3), made_at(3)}}},
    {"many made at once among many",
     {{made_at(0), made_at(9), made_at(0), made_at(9), made_at(4), made_at(4)},
      {made_at(9), made_at(4), made_at(0), made_at(9), made_at(-1), made_at(4), made_at(0)},
      {destroyed(1), destroyed(3), made_at(9), moved(4, 9)}}},
};

TEST(DrawOrder, EqualsAFreshSortAfterEveryKindOfChange) {
  for (const Case& c : kCases) {
    // A new scene for each case lets indices and tags start over.
    Scene fixture;
    for (size_t f = 0; f < c.frames.size(); ++f) {
      for (const Op& op : c.frames[f]) {
        switch (op.kind) {
          case Op::make:
            fixture.make(op.depth);
            break;
          case Op::make_system:
            fixture.make_system(op.depth);
            break;
          case Op::destroy:
            fixture.made.at(static_cast<size_t>(op.index))->destroy();
            break;
          case Op::set_depth:
            fixture.made.at(static_cast<size_t>(op.index))->depth = op.depth;
            break;
        }
      }
      fixture.world.step();
      EXPECT_EQ(fixture.drawn(), fixture.fresh_sort()) << c.name << ", frame " << f + 1;
    }
  }
}

TEST(DrawOrder, EqualsAFreshSortThroughLongChurn) {
  Scene s;
  std::mt19937 random(7);
  // Gives 0 to n - 1. n must not be 0, as n - 1 would wrap round to the largest size_t.
  auto pick = [&](size_t n) {
    return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(random));
  };
  auto depth = [&] { return static_cast<int>(pick(5)); };
  for (int frame = 1; frame <= 300; ++frame) {
    // Zero to five operations, so some frames change nothing and must repeat the kept order.
    for (size_t op = pick(6); op > 0; --op) {
      // Those destroyed earlier this frame may come up again: a second destroy does nothing.
      const std::vector<Entity*>& present = s.made;
      // With no entity left the choice is forced to making one, which keeps pick() in the next two
      // cases from being called with 0.
      switch (present.empty() ? 0 : pick(4)) {
        case 0:
          s.make(depth());
          break;
        case 1:
          present[pick(present.size())]->destroy();
          break;
        case 2:
          present[pick(present.size())]->depth = depth();
          break;
        default:
          if (s.systems.size() < 4) s.make_system(depth());
          break;
      }
    }
    // Has to come before the step: alive() can still be asked of a destroyed entity here, but not
    // once the step has freed it.
    std::erase_if(s.made, [](const Entity* e) { return !e->alive(); });  // freed by the step
    s.world.step();
    ASSERT_EQ(s.drawn(), s.fresh_sort()) << "frame " << frame;
  }
}

// Makes one entity at its own depth the first time it is drawn.
struct Spawner : Entity {
  void on_draw(engine::Canvas& canvas) override {
    draw_self(canvas);
    // Creates an entity while the frame is being drawn, at the depth now being drawn, where it
    // would be most easily picked up too early. Its x of 99 is beyond the tags used in the test.
    if (!spawned) world().create(kTag, 99, 0).depth = depth;
    spawned = true;
  }
  bool spawned = false;
};

TEST(DrawOrder, WhatADrawHandlerMakesCountsFromTheNextFrame) {
  Scene s;
  s.world.add_type<Spawner>(kSpawner, "box", 0);
  s.make(1);
  // The spawner sits between two entities of equal depth. What it makes is younger than both, so
  // it belongs after tag 3, and only from the second frame on.
  s.world.create(kSpawner, s.next_tag++, 0).depth = 1;
  s.make(1);
  s.world.step();
  EXPECT_EQ(s.drawn(), (std::vector<float>{1, 2, 3}));
  s.world.step();
  EXPECT_EQ(s.drawn(), (std::vector<float>{1, 2, 3, 99}));
}

// Leaves the screen from its draw handler.
struct Leaver : Entity {
  void on_draw(engine::Canvas& canvas) override {
    // Draws itself before leaving, so its own sprite still belongs to the expected frame.
    draw_self(canvas);
    world().goto_screen("other");
  }
};

TEST(DrawOrder, LeavingTheScreenWhileDrawingDrawsNothingOfTheOldScreenAfterIt) {
  Scene s;
  // The depth of 5 given to the type puts the leaver after tag 1 at depth 9 and before the system
  // and the entity at 0. Those two must not be drawn, which leaves 1 and 2.
  s.world.add_type<Leaver>(kLeaver, "box", 5);
  s.make(9);
  s.world.create(kLeaver, s.next_tag++, 0);
  s.make_system(0);
  s.make(0);
  s.world.step();
  EXPECT_EQ(s.drawn(), (std::vector<float>{1, 2}));
  EXPECT_EQ(s.world.screen(), "other");
  s.world.step();
  EXPECT_TRUE(s.drawn().empty());
}

}  // namespace
