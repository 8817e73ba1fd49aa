/*
 * Makes the globals readable and writable by name. One table pairs each name with a typed pointer
 * to member; dump and set both walk it and let the member's type choose the conversion at compile
 * time. dump writes the listed fields as JSON, while set parses text and reports by its result
 * whether the name and value were accepted. The two accessors at the end give the rest of the
 * program the concrete Globals held by a world.
 */
#include "game/globals.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

namespace game {
namespace {

using Member = std::variant<int Globals::*, EntityId Globals::*, Fraction Globals::*,
                            std::string Globals::*, std::vector<std::string> Globals::*,
                            BoardTable<int> Globals::*, BoardTable<EntityId> Globals::*>;

// Holds a pointer to member and not an address, so the one constant table serves whichever Globals
// object dump or set is called on.
struct Field {
  const char* name;
  Member member;
};

// The names the automation reads and writes.
const Field kFields[] = {
    {"grid", &Globals::grid},
    {"tile", &Globals::tile},
    {"turn", &Globals::turn},
    {"touch_move", &Globals::touch_move},
    {"moves", &Globals::moves},
    {"paused", &Globals::paused},
    {"chip", &Globals::chip},
    {"s_fx", &Globals::s_fx},
    {"s_fx1", &Globals::s_fx1},
    {"chip_fx", &Globals::chip_fx},
    {"chip_fx1", &Globals::chip_fx1},
    {"first_num", &Globals::first_num},
    {"first_num1", &Globals::first_num1},
    {"second_num", &Globals::second_num},
    {"second_num1", &Globals::second_num1},
    {"operator_use", &Globals::operator_use},
    {"p1_score", &Globals::p1_score},
    {"p2_score", &Globals::p2_score},
    {"p1_chip_eaten", &Globals::p1_chip_eaten},
    {"p2_chip_eaten", &Globals::p2_chip_eaten},
    {"str_name", &Globals::str_name},
    {"str_from", &Globals::str_from},
    {"str_to", &Globals::str_to},
    {"no_of_moves", &Globals::no_of_moves},
    {"blue_history", &Globals::blue_history},
    {"time", &Globals::time},
    {"minute", &Globals::minute},
    {"second", &Globals::second},
    {"timer", &Globals::timer},
    {"chip_mode", &Globals::chip_mode},
    {"operator_mode", &Globals::operator_mode},
    {"timerr", &Globals::timerr},
    {"achips1", &Globals::achips1},
    {"achips2", &Globals::achips2},
    {"chips1", &Globals::chips1},
    {"chips1_dama", &Globals::chips1_dama},
    {"chips2", &Globals::chips2},
    {"chips2_dama", &Globals::chips2_dama},
    {"aboard", &Globals::aboard},
    {"board", &Globals::board},
    {"asidebar", &Globals::asidebar},
    {"sidebar", &Globals::sidebar},
    {"snd", &Globals::snd},
    {"music", &Globals::music},
    {"score1", &Globals::score1},
    {"score2", &Globals::score2},
    {"score3", &Globals::score3},
    {"score4", &Globals::score4},
    {"score5", &Globals::score5},
    {"newscore", &Globals::newscore},
    {"chip_color1", &Globals::chip_color1},
    {"chip_color2", &Globals::chip_color2},
    {"dama_restrict_eat", &Globals::dama_restrict_eat},
    {"dama_eat", &Globals::dama_eat},
    {"tutorial_numbrel", &Globals::tutorial_numbrel},
    {"chip1_tuts", &Globals::chip1_tuts},
    {"chip1_dama_tuts", &Globals::chip1_dama_tuts},
    {"chip2_tuts", &Globals::chip2_tuts},
    {"chip2a_tuts", &Globals::chip2a_tuts},
    {"light1_tuts", &Globals::light1_tuts},
    {"light2_tuts", &Globals::light2_tuts},
    {"can_move", &Globals::can_move},
};

// Board tables are indexed from 1 while JSON arrays start at 0, so table[3][5] ends up at [2][4]
// of the result. Entity ids go through entity_json; plain numbers are stored as they are.
template <class T>
nlohmann::json table_json(const BoardTable<T>& table) {
  nlohmann::json rows = nlohmann::json::array();
  for (int r = 1; r <= 8; ++r) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 1; c <= 8; ++c) {
      if constexpr (std::is_same_v<T, EntityId>)
        row.push_back(engine::entity_json(table[r][c]));
      else
        row.push_back(table[r][c]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Succeeds only if the number uses up the whole text: "12" and "-3" pass, while "12a", " 12",
// "+12" and empty text fail. parse_fraction relies on this to tell "3" from "3/4" and "3.5".
bool parse_whole(std::string_view text, std::int64_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Whole numbers, fractions written a/b, and decimals (kept to six places).
bool parse_fraction(std::string_view text, Fraction& out) {
  std::int64_t whole = 0;
  if (parse_whole(text, whole)) {
    out = Fraction(whole);
    return true;
  }
  // A slash settles the form: "3/4" becomes Fraction(3, 4), while "3/x" and "3/0" fail here and
  // are not tried as decimals.
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    std::int64_t num = 0, den = 0;
    if (!parse_whole(text.substr(0, slash), num) || !parse_whole(text.substr(slash + 1), den) ||
        den == 0)
      return false;
    out = Fraction(num, den);
    return true;
  }
  double real = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
  // from_chars also reads "inf" and "nan" as valid doubles, so the finite check is needed before
  // rounding to a whole number.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(real))
    return false;
  // Scales to millionths and rounds to the nearest: 0.75 becomes 750000 over 1000000, and
  // 0.1234567 becomes 123457 over 1000000.
  out = Fraction(static_cast<std::int64_t>(std::llround(real * 1e6)), 1000000);
  return true;
}

}  // namespace

// Adds or overwrites one key per table entry and leaves other keys in out alone. out must be null
// or a JSON object, since indexing another kind of JSON value by name throws.
void Globals::dump(nlohmann::json& out) const {
  for (const Field& f : kFields) {
    std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(this->*member)>;
          const T& value = this->*member;
          // Types without a branch of their own, such as int and the string types, fall to the
          // last one and use the JSON library's own conversion. A new member type that the library
          // can't convert needs a branch here.
          if constexpr (std::is_same_v<T, Fraction>)
            out[f.name] = value.value();
          else if constexpr (std::is_same_v<T, BoardTable<int>> ||
                             std::is_same_v<T, BoardTable<EntityId>>)
            out[f.name] = table_json(value);
          else if constexpr (std::is_same_v<T, EntityId>)
            out[f.name] = engine::entity_json(value);
          else
            out[f.name] = value;
        },
        f.member);
  }
}

// Names must match exactly, including case. The result is false for an unknown name, for text the
// member's parser rejects and for a member type that can't be set from text.
bool Globals::set(std::string_view name, std::string_view value) {
  for (const Field& f : kFields) {
    if (name != f.name) continue;
    return std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(this->*member)>;
          T& target = this->*member;
          if constexpr (std::is_same_v<T, int>) {
            std::int64_t whole = 0;
            if (!parse_whole(value, whole)) return false;
            target = static_cast<int>(whole);
            return true;
          } else if constexpr (std::is_same_v<T, EntityId>) {
            // The id is passed straight to parse_whole's reference parameter, which compiles only
            // while EntityId is the same type as std::int64_t.
            return parse_whole(value, target);
          } else if constexpr (std::is_same_v<T, Fraction>) {
            return parse_fraction(value, target);
          } else if constexpr (std::is_same_v<T, std::string>) {
            target = std::string(value);
            return true;
          } else {
            return false;  // tables are not set by name
          }
        },
        f.member);
  }
  return false;
}

// The cast is unchecked: the world must already hold a globals object, and it must really be a
// Globals.
Globals& globals(engine::World& world) { return static_cast<Globals&>(*world.globals()); }
const Globals& globals(const engine::World& world) {
  return static_cast<const Globals&>(*world.globals());
}

}  // namespace game
