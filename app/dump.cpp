/*
 * Turns the state of a world into one JSON value. dump_world collects the globals, entities, drawn
 * texts and started sounds, mostly through small helpers, while position_json searches the
 * entities for a match controller to describe the board. Ordered JSON keeps the keys in the order
 * written here, but globals and entity fields are first gathered in plain nlohmann::json, so those
 * come out sorted by name. The world and the sounds are only read; forgetting the sounds already
 * printed is left to the caller.
 */
#include "app/dump.h"

#include <cstdio>
#include <string>

#include "board/position.h"
#include "match/controller.h"

#include "common/fonts.h"

namespace app {
namespace {

std::string hex_colour(engine::Rgb c) {
  char text[8];
  // The mask drops everything above the low 24 bits, so six digits and the terminator fit the 8
  // bytes: 0xFF gives "0000FF".
  std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return text;
}

nlohmann::ordered_json number(double value) { return engine::number_json(value); }

nlohmann::ordered_json entity_json(const engine::World& world, const engine::Entity& e) {
  nlohmann::json fields = nlohmann::json::object();
  engine::Fields writer(fields);
  e.fields(writer);
  nlohmann::ordered_json picture = nullptr;
  // The picture stays null for kNoPicture, which must be tested before it is used as an index into
  // pictures().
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
  // Made an array from the start, so that a canvas without text prints [] and not null.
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

// The rules core's position of the match on screen; null off a match.
nlohmann::ordered_json position_json(const engine::World& world) {
  const match::Controller* controller = nullptr;
  for (const engine::Entity* e : world.all_entities())
    if (const auto* c = dynamic_cast<const match::Controller*>(e)) controller = c;
  if (!controller) return nullptr;
  const board::Position& p = controller->position();
  // A square becomes [column, row], and null where there is none. Two integers in braces make a
  // JSON array, since nlohmann builds an object only from pairs that start with a string.
  const auto square = [](board::SquareIndex s) -> nlohmann::ordered_json {
    if (s == board::kNoSquare) return nullptr;
    return {board::column_of(s), board::row_of(s)};
  };
  // Exact: a whole score as a number, any other as "numerator/denominator".
  const auto score = [](engine::Fraction f) -> nlohmann::ordered_json {
    // A denominator of 1 gives a JSON number, such as 5; 7 over 2 gives the string "7/2", so a
    // reader must accept both types.
    if (f.denominator() == 1) return f.numerator();
    return std::to_string(f.numerator()) + "/" + std::to_string(f.denominator());
  };
  nlohmann::ordered_json chips = nlohmann::ordered_json::array();
  // Only the first chip_count entries of p.chips are listed.
  for (int i = 0; i < p.chip_count; ++i) {
    const board::ChipState& c = p.chips[static_cast<size_t>(i)];
    chips.push_back({{"square", square(c.square)},
                     {"side", c.side},
                     {"number", c.number},
                     {"crowned", c.crowned}});
  }
  nlohmann::ordered_json signs = nlohmann::ordered_json::array();
  // Columns and rows count from 1, the JSON lists from 0: the sign at column 3, row 1 is
  // signs[0][2].
  for (int row = 1; row <= 8; ++row) {
    nlohmann::ordered_json line = nlohmann::ordered_json::array();
    for (int column = 1; column <= 8; ++column)
      line.push_back(p.sign[board::square_at(column, row)]);
    signs.push_back(line);
  }
  // Indexed by the numeric value of p.result, so the names must stay in the order of that enum,
  // with one for each value.
  constexpr const char* kResults[] = {"running", "first_side_wins", "second_side_wins", "draw"};
  nlohmann::ordered_json series = nullptr;
  if (p.series_chip != board::kNoChip) series = p.series_chip;
  return {{"game", p.game == board::Game::numbered ? "numbered" : "classic"},
          {"computer", p.computer},
          {"to_move", p.to_move},
          {"chips", chips},
          {"signs", signs},
          {"scores", {score(p.score[0]), score(p.score[1])}},
          {"captured", {p.captured[0], p.captured[1]}},
          {"series_chip", series},
          {"series_as_crowned", p.series_as_crowned},
          {"result", kResults[static_cast<size_t>(p.result)]}};
}

}  // namespace

nlohmann::ordered_json dump_world(const engine::World& world,
                                  const std::deque<engine::SoundStarted>& sounds) {
  nlohmann::json globals = nlohmann::json::object();
  // A world without globals still prints an empty object under "globals".
  if (world.globals()) world.globals()->dump(globals);
  nlohmann::ordered_json entities = nlohmann::ordered_json::array();
  for (const engine::Entity* e : world.all_entities()) entities.push_back(entity_json(world, *e));
  nlohmann::ordered_json started = nlohmann::ordered_json::array();
  for (const engine::SoundStarted& s : sounds)
    started.push_back({{"sound", s.sound}, {"loop", s.loop}});
  return {{"frame", world.frame()},
          {"screen", world.screen()},
          {"globals", nlohmann::ordered_json(globals)},
          {"position", position_json(world)},
          {"entities", entities},
          {"texts", texts_json(world.canvas())},
          {"sounds", started}};
}

}  // namespace app
