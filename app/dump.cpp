#include "app/dump.h"

#include <cstdio>

#include "common/fonts.h"

namespace app {
namespace {

std::string hex_colour(engine::Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return text;
}

nlohmann::ordered_json number(double value) { return engine::number_json(value); }

nlohmann::ordered_json entity_json(const engine::World& world, const engine::Entity& e) {
  nlohmann::json fields = nlohmann::json::object();
  engine::Fields writer(fields);
  e.fields(writer);
  nlohmann::ordered_json picture = nullptr;
  if (e.picture != engine::kNoPicture) picture = world.pictures()[e.picture].name;
  return {{"id", e.id()},
          {"type", e.type_name()},
          {"x", number(e.x)},
          {"y", number(e.y)},
          {"frame", e.frame},
          {"scale", number(e.scale)},
          {"alpha", number(e.alpha)},
          {"depth", e.depth},
          {"active", e.active()},
          {"picture", picture},
          {"fields", nlohmann::ordered_json(fields)}};
}

nlohmann::ordered_json texts_json(const engine::Canvas& canvas) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  for (const engine::DrawCommand& c : canvas.commands()) {
    if (c.kind != engine::DrawCommand::Kind::text) continue;
    texts.push_back({{"text", c.text},
                     {"x", number(c.x)},
                     {"y", number(c.y)},
                     {"font", common::face(c.font).name},
                     {"color", hex_colour(c.color)}});
  }
  return texts;
}

}  // namespace

nlohmann::ordered_json dump_world(const engine::World& world,
                                  const std::deque<engine::SoundStarted>& sounds) {
  nlohmann::json globals = nlohmann::json::object();
  if (world.globals()) world.globals()->dump(globals);
  nlohmann::ordered_json entities = nlohmann::ordered_json::array();
  for (const engine::Entity* e : world.all_entities()) entities.push_back(entity_json(world, *e));
  nlohmann::ordered_json started = nlohmann::ordered_json::array();
  for (const engine::SoundStarted& s : sounds)
    started.push_back({{"sound", s.sound}, {"loop", s.loop}});
  return {{"frame", world.frame()},
          {"screen", world.screen()},
          {"globals", nlohmann::ordered_json(globals)},
          {"entities", entities},
          {"texts", texts_json(world.canvas())},
          {"sounds", started}};
}

}  // namespace app
