/*
 * Gives the fields of Globals outside names, so that they can be dumped to JSON and set from text.
 * One table, kFields, ties each name to a member pointer and to the limits on its value; dump and
 * set both walk it and choose the conversion from the member's type at compile time. A value is
 * parsed and checked in full before it is stored, so a refused one leaves the global as it was.
 * Board tables and string lists can be dumped but not set. The last two functions fetch the
 * Globals that a world holds.
 */
#include "common/globals.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>
#include <variant>

#include "common/chips.h"
#include "common/theme_pictures.h"
#include "engine/utf8.h"

namespace common {
namespace {

using Member = std::variant<int Globals::*, EntityId Globals::*, Fraction Globals::*,
                            std::string Globals::*, std::vector<std::string> Globals::*,
                            BoardTable<int> Globals::*, BoardTable<EntityId> Globals::*>;

// The whole numbers a global may hold; a value outside them is refused, not wrapped.
struct Range {
  // Both ends are allowed. A whole-number field entered without a range would accept nothing but
  // 0.
  std::int64_t min = 0, max = 0;
};
constexpr Range kFlag{0, 1};
constexpr Range kMode{1, 2};  // 1 fixed, 2 random
constexpr Range kChoiceOfTwo{1, 2};
constexpr Range kChipSetChoice{1, 3};
constexpr Range kSign{0, 3};
constexpr Range kChipNumber{0, 12};
constexpr Range kChipsTaken{0, kChipsPerSide};
constexpr Range kTurnTime{5, 60};
constexpr Range kTurnClock{1, 60};  // a turn runs out on reaching 0, so it cannot go on from there
constexpr Range kClockPart{0, 59};
constexpr Range kCount{0, 1'000'000};
constexpr Range kHandle{-1, 1'000};  // particle systems and kinds; -1 is none
// Only a first bound: each field with this range also has a PictureRule, which looks the id up in
// the picture table.
constexpr Range kPictureId{0, 1'000};
constexpr Range kDifficulty{0, 4};  // 0 until one is chosen
constexpr Range kDamaLevel{0, 1};
constexpr Range kScreenX{0, engine::kScreenWidth};
constexpr Range kScreenY{0, engine::kScreenHeight};

// Scores stay within a bound that captures cannot carry past what a Fraction holds exactly,
// with at most six decimal places' worth of denominator: capture values have denominators
// dividing 27720 (every number up to 12), so a score's denominator stays below 2.8e10 and its
// numerator below 2.8e18.
constexpr std::int64_t kScoreBound = 100'000'000;

// The move log's parts the game writes are a dozen bytes at most ("-Move[8,8]"); with room to
// spare, a line of all three still fits the sidebar's text and cairo's largest picture.
constexpr std::size_t kMaxTextBytes = 64;
// Also the scale that parse_fraction rounds decimals to, which is where their six places come
// from.
constexpr std::int64_t kLargestDenominator = 1'000'000;

// A man's or a crowned chip's picture of either player's chip sets.
bool in_chip_sets(int id, int ChipSet::*picture) {
  // Both players' sets are searched, so a global of one player also accepts a picture from the
  // other's sets.
  for (std::span<const ChipSet> sets : {std::span(kPlayer1Chips), std::span(kPlayer2Chips)})
    for (const ChipSet& set : sets)
      if (set.*picture == id) return true;
  return false;
}
// PictureRule holds a plain function pointer that takes only an id, so each choice of pictures
// needs a small function of its own.
bool is_chip_man(int id) { return in_chip_sets(id, &ChipSet::man); }
bool is_chip_crown(int id) { return in_chip_sets(id, &ChipSet::crowned); }
bool is_board(int id) { return std::ranges::count(kBoards, id) > 0; }
bool is_sidebar(int id) { return std::ranges::count(kSidebars, id) > 0; }

// What a picture global may hold: the id of a picture of the table, and for a theme global
// only one its choice can give, as a match draws nothing of any other.
struct PictureRule {
  engine::PictureKind kind;
  // Narrows the rule to certain ids. When it is null, as in kSprite, each picture of the right
  // kind in the table will do.
  bool (*theme)(int id) = nullptr;
};
constexpr PictureRule kSprite{engine::PictureKind::sprite};
constexpr PictureRule kChipMan{engine::PictureKind::sprite, is_chip_man};
constexpr PictureRule kChipCrown{engine::PictureKind::sprite, is_chip_crown};
constexpr PictureRule kBoardPicture{engine::PictureKind::backdrop, is_board};
constexpr PictureRule kSidebarPicture{engine::PictureKind::backdrop, is_sidebar};

using EntityKinds = Globals::EntityKinds;

// One row of the name table. Which checks apply depends on the member's type: set reads range and
// picture for an int and names for an EntityId, and ignores all three for the other types.
struct Field {
  const char* name;
  Member member;
  Range range = {};                                           // whole-number globals only
  const PictureRule* picture = nullptr;                       // picture ids only
  // Required for an EntityId member, since set applies it without testing for null. It points to a
  // member rather than to a list because the lists belong to the Globals object and are filled as
  // types are registered.
  std::vector<engine::TypeId> EntityKinds::*names = nullptr;  // entity ids only
};

// The id must already have passed its range check, so that the cast to int loses nothing.
bool names_picture(const engine::World& world, const PictureRule& rule, std::int64_t id) {
  const int picture_id = static_cast<int>(id);
  const engine::PictureTable& table = world.pictures();
  // The id is looked up only among pictures of the rule's kind, so a sprite global cannot take a
  // number that exists only as a backdrop.
  const engine::PictureRef ref = rule.kind == engine::PictureKind::sprite
                                     ? table.sprite_by_id(picture_id)
                                     : table.backdrop_by_id(picture_id);
  return ref != engine::kNoPicture && (!rule.theme || rule.theme(picture_id));
}

// No entity, or an alive one of a type the global may name.
bool names_entity_of(const engine::World& world, const std::vector<engine::TypeId>& types,
                     EntityId id) {
  // Accepting "no entity" lets a reference be cleared by name.
  if (id == engine::kNoEntity) return true;
  const engine::Entity* entity = world.get(id);
  // The entity's type must itself be in the list. A new chip type therefore has to be added to its
  // EntityKinds list when it is registered, as register_pieces does, or set will refuse its
  // entities.
  return entity && std::ranges::count(types, entity->type()) > 0;
}

// The names the automation reads and writes.
const Field kFields[] = {
    {"grid", &Globals::grid},
    {"tile", &Globals::tile},
    {"turn", &Globals::turn, kFlag},
    {"touch_move", &Globals::touch_move, kFlag},
    {"moves", &Globals::moves, kCount},
    {"paused", &Globals::paused, kFlag},
    {"chip", &Globals::chip, {}, nullptr, &EntityKinds::chips},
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
    {"dama_level", &Globals::dama_level, kDamaLevel},
    {"eat", &Globals::capturing, kFlag},
    {"multiple_eating_id", &Globals::bot_capturing_chip, {}, nullptr, &EntityKinds::computer_chips},
    {"timer", &Globals::turn_time, kTurnTime},
    {"chip_mode", &Globals::chip_mode, kMode},
    {"operator_mode", &Globals::operator_mode, kMode},
    {"timerr", &Globals::single_turn_clock, kTurnClock},
    {"achips1", &Globals::p1_chip_set_choice, kChipSetChoice},
    {"achips2", &Globals::p2_chip_set_choice, kChipSetChoice},
    {"chips1", &Globals::p1_chip_picture, kPictureId, &kChipMan},
    {"chips1_dama", &Globals::p1_crowned_picture, kPictureId, &kChipCrown},
    {"chips2", &Globals::p2_chip_picture, kPictureId, &kChipMan},
    {"chips2_dama", &Globals::p2_crowned_picture, kPictureId, &kChipCrown},
    {"aboard", &Globals::board_choice, kChoiceOfTwo},
    {"board", &Globals::board_picture, kPictureId, &kBoardPicture},
    {"asidebar", &Globals::sidebar_choice, kChoiceOfTwo},
    {"sidebar", &Globals::sidebar_picture, kPictureId, &kSidebarPicture},
    {"snd", &Globals::sound_on, kFlag},
    {"music", &Globals::music_on, kFlag},
    {"remember", &Globals::remember, kFlag},
    {"clear_contrast", &Globals::clear_contrast, kFlag},
    {"score1", &Globals::score1},
    {"score2", &Globals::score2},
    {"score3", &Globals::score3},
    {"score4", &Globals::score4},
    {"score5", &Globals::score5},
    {"newscore", &Globals::newscore},
    {"chip_color1", &Globals::chip_color1, kFlag},
    {"chip_color2", &Globals::chip_color2, kFlag},
    {"dama_chip1", &Globals::dama_chip1, kPictureId, &kSprite},
    {"dama_chip1_dama", &Globals::dama_chip1_dama, kPictureId, &kSprite},
    {"dama_light1", &Globals::dama_light1, kPictureId, &kSprite},
    {"dama_light_eat1", &Globals::dama_capture_light1, kPictureId, &kSprite},
    {"dama_chip2", &Globals::dama_chip2, kPictureId, &kSprite},
    {"dama_chip2_dama", &Globals::dama_chip2_dama, kPictureId, &kSprite},
    {"dama_light2", &Globals::dama_light2, kPictureId, &kSprite},
    {"dama_light_eat2", &Globals::dama_capture_light2, kPictureId, &kSprite},
    {"dama_restrict_eat", &Globals::capture_compulsory, kFlag},
    {"dama_eat", &Globals::capture_shown, kFlag},
    {"tutorial_numbrel", &Globals::tutorial_numbrel, kFlag},
    {"chip1_tuts", &Globals::chip1_tuts, kPictureId, &kSprite},
    {"chip1_dama_tuts", &Globals::chip1_dama_tuts, kPictureId, &kSprite},
    {"chip2_tuts", &Globals::chip2_tuts, kPictureId, &kSprite},
    {"chip2a_tuts", &Globals::chip2a_tuts, kPictureId, &kSprite},
    {"light1_tuts", &Globals::light1_tuts, kPictureId, &kSprite},
    {"light2_tuts", &Globals::light2_tuts, kPictureId, &kSprite},
    {"can_move", &Globals::can_move, kFlag},
    {"x_end", &Globals::x_end, kScreenX},
    {"y_end", &Globals::y_end, kScreenY},
};

// Writes squares 1 to 8 each way and leaves out index 0. JSON arrays count from 0, so table[3][5]
// ends up at [2][4] in the dump.
template <class T>
nlohmann::json table_json(const BoardTable<T>& table) {
  nlohmann::json rows = nlohmann::json::array();
  for (int r = 1; r <= 8; ++r) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 1; c <= 8; ++c) {
      // Entity ids go through entity_json, so they look the same inside a table as they do in a
      // global of their own.
      if constexpr (std::is_same_v<T, EntityId>)
        row.push_back(engine::entity_json(table[r][c]));
      else
        row.push_back(table[r][c]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The whole text must be a number: from_chars reads 12 from "12x" but stops before the end, so the
// text is refused, as are an empty one and one too large for 64 bits. The result may have been
// written even when this returns false, so callers pass a local variable.
bool parse_whole(std::string_view text, std::int64_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// The range is tested on the 64-bit value, before it is narrowed to int. For a flag, 4294967297 is
// refused here; cast first, it would have become 1.
bool parse_in(std::string_view text, Range range, std::int64_t& out) {
  return parse_whole(text, out) && out >= range.min && out <= range.max;
}

// Both ends of the bound pass, so a score of exactly 100000000 is accepted.
bool within_score_bound(Fraction f) {
  return f.denominator() <= kLargestDenominator && !(f < -kScoreBound) && !(f > kScoreBound);
}

// Whole numbers, fractions written a/b, and decimals (kept to six places), within the score
// bound.
bool parse_fraction(std::string_view text, Fraction& out) {
  // A value within the score bound whose denominator is at most a million has a numerator of at
  // most 10^14. Larger terms can thus be refused before a Fraction is built from them.
  constexpr Range kTerm{-kScoreBound * kLargestDenominator, kScoreBound * kLargestDenominator};
  std::int64_t whole = 0;
  // Whole numbers are tried first, so they stay exact. One too long for 64 bits fails here, falls
  // through to the decimal reading below and is refused there by the score bound.
  if (parse_whole(text, whole)) {
    if (whole < -kScoreBound || whole > kScoreBound) return false;
    out = Fraction(whole);
    return true;
  }
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    std::int64_t num = 0, den = 0;
    // Splits at the first slash, so "1/2/3" fails because "2/3" is not a whole number. A zero
    // denominator has to be caught before the Fraction is made.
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
  // The comparison is negated on purpose: from_chars also reads "nan" and "inf", and since no
  // comparison with NaN holds, this form refuses both.
  if (error != std::errc() || end != text.data() + text.size() ||
      !(std::fabs(real) <= static_cast<double>(kScoreBound)))
    return false;
  // Rounds to millionths: "2.5" becomes 2500000/1000000 and "0.3333333" becomes 333333/1000000.
  // Within the score bound the numerator is at most 10^14, so it fits in 64 bits.
  out = Fraction(static_cast<std::int64_t>(std::llround(real * 1e6)), kLargestDenominator);
  return true;
}

// Whole values as integers, as every other whole number of the dump.
nlohmann::json fraction_json(Fraction f) {
  if (f.denominator() == 1) return f.numerator();
  return f.value();
}

}  // namespace

// Adds one key for each row of kFields and leaves other keys of the object alone, so several
// sources can write to the same dump.
void Globals::dump(nlohmann::json& out) const {
  for (const Field& f : kFields) {
    std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(this->*member)>;
          const T& value = this->*member;
          // Types that need a conversion of their own come first. Ints, strings and string lists
          // reach the last branch, as the JSON library converts them itself.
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

// Returns false for an unknown name as well as for a refused value. Pictures and entities are
// checked against the world as it is at the time of the call.
bool Globals::set(const engine::World& world, std::string_view name, std::string_view value) {
  for (const Field& f : kFields) {
    if (name != f.name) continue;
    return std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(this->*member)>;
          T& target = this->*member;
          if constexpr (std::is_same_v<T, int>) {
            std::int64_t whole = 0;
            // The range check has to come first, because names_picture narrows the id to int.
            if (!parse_in(value, f.range, whole)) return false;
            if (f.picture && !names_picture(world, *f.picture, whole)) return false;
            target = static_cast<int>(whole);
            return true;
          } else if constexpr (std::is_same_v<T, EntityId>) {
            EntityId id = 0;
            // There is no range for entity ids; whether the world has such an entity decides.
            if (!parse_whole(value, id) || !names_entity_of(world, entity_kinds.*f.names, id))
              return false;
            target = id;
            return true;
          } else if constexpr (std::is_same_v<T, Fraction>) {
            // The target can be passed directly, because parse_fraction writes to it only on
            // success.
            return parse_fraction(value, target);
          } else if constexpr (std::is_same_v<T, std::string>) {
            // The limit counts bytes, not characters: 64 ASCII letters fit, but only 21 characters
            // of three bytes each.
            if (value.size() > kMaxTextBytes) return false;
            if (!engine::is_utf8(value)) return false;  // the dump is JSON, which must be
            target = std::string(value);
            return true;
          } else {
            // String lists end here too.
            return false;  // tables are not set by name
          }
        },
        f.member);
  }
  return false;
}

// The cast is unchecked, so the world must already hold a common::Globals when this is called.
Globals& globals(engine::World& world) { return static_cast<Globals&>(*world.globals()); }
const Globals& globals(const engine::World& world) {
  return static_cast<const Globals&>(*world.globals());
}

}  // namespace common
