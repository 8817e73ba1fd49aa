#include "common/globals.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/utf8.h"

namespace common {
namespace {

using Member = std::variant<int Globals::*, EntityId Globals::*, Fraction Globals::*,
                            std::string Globals::*, std::vector<std::string> Globals::*,
                            BoardTable<int> Globals::*, BoardTable<EntityId> Globals::*>;

// The whole numbers a global may hold; a value outside them is refused, not wrapped.
struct Range {
  std::int64_t min = 0, max = 0;
};
constexpr Range kFlag{0, 1};
constexpr Range kMode{1, 2};  // 1 fixed, 2 random
constexpr Range kChoiceOfTwo{1, 2};
constexpr Range kChipSetChoice{1, 3};
constexpr Range kSign{0, 3};
constexpr Range kChipNumber{0, 12};
constexpr Range kChipsTaken{0, 12};
constexpr Range kTurnTime{5, 60};
constexpr Range kTurnClock{0, 60};
constexpr Range kClockPart{0, 59};
constexpr Range kCount{0, 1'000'000};
constexpr Range kHandle{-1, 1'000};  // particle systems and kinds; -1 is none
constexpr Range kPictureId{0, 1'000};
constexpr Range kDifficulty{0, 3};  // 0 until one is chosen
constexpr Range kScreenX{0, engine::kScreenWidth};
constexpr Range kScreenY{0, engine::kScreenHeight};

// Scores stay within a bound that captures cannot carry past what a Fraction holds exactly,
// with at most six decimal places' worth of denominator: capture values have denominators
// dividing 27720 (every number up to 12), so a score's denominator stays below 2.8e10 and its
// numerator below 2.8e18.
constexpr std::int64_t kScoreBound = 100'000'000;
constexpr std::int64_t kLargestDenominator = 1'000'000;

struct Field {
  const char* name;
  Member member;
  Range range = {};  // whole-number globals only
};

// The names the automation reads and writes.
const Field kFields[] = {
    {"grid", &Globals::grid},
    {"tile", &Globals::tile},
    {"turn", &Globals::turn, kFlag},
    {"touch_move", &Globals::touch_move, kFlag},
    {"moves", &Globals::moves, kCount},
    {"paused", &Globals::paused, kFlag},
    {"chip", &Globals::chip},
    {"s_fx", &Globals::p1_effect_system, kHandle},
    {"s_fx1", &Globals::p2_effect_system, kHandle},
    {"chip_fx", &Globals::p1_particle_kind, kHandle},
    {"chip_fx1", &Globals::p2_particle_kind, kHandle},
    {"first_num", &Globals::p1_mover_number, kChipNumber},
    {"first_num1", &Globals::p2_mover_number, kChipNumber},
    {"second_num", &Globals::p1_taken_number, kChipNumber},
    {"second_num1", &Globals::p2_taken_number, kChipNumber},
    {"operator_use", &Globals::capture_sign, kSign},
    {"p1_score", &Globals::p1_score},
    {"p2_score", &Globals::p2_score},
    {"p1_chip_eaten", &Globals::p1_chips_lost, kChipsTaken},
    {"p2_chip_eaten", &Globals::p2_chips_lost, kChipsTaken},
    {"str_name", &Globals::log_mover},
    {"str_from", &Globals::log_from},
    {"str_to", &Globals::log_to},
    {"no_of_moves", &Globals::no_of_moves, kCount},
    {"blue_history", &Globals::blue_history},
    {"time", &Globals::turn_clock, kTurnClock},
    {"minute", &Globals::minute, kClockPart},
    {"second", &Globals::second, kClockPart},
    {"difficulty", &Globals::difficulty, kDifficulty},
    {"eat", &Globals::capturing, kFlag},
    {"multiple_eating_id", &Globals::bot_capturing_chip},
    {"timer", &Globals::turn_time, kTurnTime},
    {"chip_mode", &Globals::chip_mode, kMode},
    {"operator_mode", &Globals::operator_mode, kMode},
    {"timerr", &Globals::single_turn_clock, kTurnClock},
    {"achips1", &Globals::p1_chip_set_choice, kChipSetChoice},
    {"achips2", &Globals::p2_chip_set_choice, kChipSetChoice},
    {"chips1", &Globals::p1_chip_picture, kPictureId},
    {"chips1_dama", &Globals::p1_crowned_picture, kPictureId},
    {"chips2", &Globals::p2_chip_picture, kPictureId},
    {"chips2_dama", &Globals::p2_crowned_picture, kPictureId},
    {"aboard", &Globals::board_choice, kChoiceOfTwo},
    {"board", &Globals::board_picture, kPictureId},
    {"asidebar", &Globals::sidebar_choice, kChoiceOfTwo},
    {"sidebar", &Globals::sidebar_picture, kPictureId},
    {"snd", &Globals::sound_on, kFlag},
    {"music", &Globals::music_on, kFlag},
    {"score1", &Globals::score1},
    {"score2", &Globals::score2},
    {"score3", &Globals::score3},
    {"score4", &Globals::score4},
    {"score5", &Globals::score5},
    {"newscore", &Globals::newscore},
    {"chip_color1", &Globals::chip_color1, kFlag},
    {"chip_color2", &Globals::chip_color2, kFlag},
    {"dama_chip1", &Globals::dama_chip1, kPictureId},
    {"dama_chip1_dama", &Globals::dama_chip1_dama, kPictureId},
    {"dama_light1", &Globals::dama_light1, kPictureId},
    {"dama_light_eat1", &Globals::dama_capture_light1, kPictureId},
    {"dama_chip2", &Globals::dama_chip2, kPictureId},
    {"dama_chip2_dama", &Globals::dama_chip2_dama, kPictureId},
    {"dama_light2", &Globals::dama_light2, kPictureId},
    {"dama_light_eat2", &Globals::dama_capture_light2, kPictureId},
    {"dama_restrict_eat", &Globals::capture_compulsory, kFlag},
    {"dama_eat", &Globals::capture_shown, kFlag},
    {"tutorial_numbrel", &Globals::tutorial_numbrel, kFlag},
    {"chip1_tuts", &Globals::chip1_tuts, kPictureId},
    {"chip1_dama_tuts", &Globals::chip1_dama_tuts, kPictureId},
    {"chip2_tuts", &Globals::chip2_tuts, kPictureId},
    {"chip2a_tuts", &Globals::chip2a_tuts, kPictureId},
    {"light1_tuts", &Globals::light1_tuts, kPictureId},
    {"light2_tuts", &Globals::light2_tuts, kPictureId},
    {"can_move", &Globals::can_move, kFlag},
    {"x_end", &Globals::x_end, kScreenX},
    {"y_end", &Globals::y_end, kScreenY},
};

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

bool parse_whole(std::string_view text, std::int64_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool parse_in(std::string_view text, Range range, std::int64_t& out) {
  return parse_whole(text, out) && out >= range.min && out <= range.max;
}

bool within_score_bound(Fraction f) {
  return f.denominator() <= kLargestDenominator && !(f < -kScoreBound) && !(f > kScoreBound);
}

// Whole numbers, fractions written a/b, and decimals (kept to six places), within the score
// bound.
bool parse_fraction(std::string_view text, Fraction& out) {
  constexpr Range kTerm{-kScoreBound * kLargestDenominator, kScoreBound * kLargestDenominator};
  std::int64_t whole = 0;
  if (parse_whole(text, whole)) {
    if (whole < -kScoreBound || whole > kScoreBound) return false;
    out = Fraction(whole);
    return true;
  }
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    std::int64_t num = 0, den = 0;
    if (!parse_in(text.substr(0, slash), kTerm, num) ||
        !parse_in(text.substr(slash + 1), kTerm, den) || den == 0)
      return false;
    const Fraction f(num, den);
    if (!within_score_bound(f)) return false;
    out = f;
    return true;
  }
  double real = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
  if (error != std::errc() || end != text.data() + text.size() ||
      !(std::fabs(real) <= static_cast<double>(kScoreBound)))
    return false;
  out = Fraction(static_cast<std::int64_t>(std::llround(real * 1e6)), kLargestDenominator);
  return true;
}

// Whole values as integers, as every other whole number of the dump.
nlohmann::json fraction_json(Fraction f) {
  if (f.denominator() == 1) return f.numerator();
  return f.value();
}

}  // namespace

void Globals::dump(nlohmann::json& out) const {
  for (const Field& f : kFields) {
    std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(this->*member)>;
          const T& value = this->*member;
          if constexpr (std::is_same_v<T, Fraction>)
            out[f.name] = fraction_json(value);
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

bool Globals::set(std::string_view name, std::string_view value) {
  for (const Field& f : kFields) {
    if (name != f.name) continue;
    return std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(this->*member)>;
          T& target = this->*member;
          if constexpr (std::is_same_v<T, int>) {
            std::int64_t whole = 0;
            if (!parse_in(value, f.range, whole)) return false;
            target = static_cast<int>(whole);
            return true;
          } else if constexpr (std::is_same_v<T, EntityId>) {
            EntityId id = 0;
            if (!parse_whole(value, id) || id < 0) return false;
            target = id;
            return true;
          } else if constexpr (std::is_same_v<T, Fraction>) {
            return parse_fraction(value, target);
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (!engine::is_utf8(value)) return false;  // the dump is JSON, which must be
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

Globals& globals(engine::World& world) { return static_cast<Globals&>(*world.globals()); }
const Globals& globals(const engine::World& world) {
  return static_cast<const Globals&>(*world.globals());
}

}  // namespace common
