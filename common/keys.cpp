/*
 * Turns key names as the window spells them into game keys, and bound keys into clicks on buttons.
 * One parser strips the modifiers and matches what is left; `read_key` keeps its key and flags and
 * `key_name` its normalised spelling, so both accept exactly the same names. A bound key only
 * queues a mouse press and release at its button's position.
 */
#include "common/keys.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace common {
namespace {

// The window's names of the keys the game maps; letters and digits are known as well.
constexpr std::pair<std::string_view, Key> kNamedKeys[] = {
    {"Escape", Key::escape},
    {"AC Back", Key::escape},
    {"Return", Key::enter},
    {"Keypad Enter", Key::enter},
    {"Left", Key::left},
    {"Right", Key::right},
    {"Up", Key::up},
    {"Down", Key::down},
    {"Tab", Key::tab},
    {"Space", Key::space},
    {"PageUp", Key::page_up},
    {"PageDown", Key::page_down},
    {"Home", Key::home},
    {"End", Key::end},
    {"WheelUp", Key::wheel_up},
    {"WheelDown", Key::wheel_down},
};

// Letters that mean something with exactly these modifiers held.
struct Chord {
  char letter;
  bool shift, ctrl;
  Key key;
};
constexpr Chord kChords[] = {
    {'Z', false, true, Key::undo},
    {'Z', true, true, Key::redo},
    {'Y', false, true, Key::redo},
    {'H', false, false, Key::hint},
};

// Shift and Ctrl must match the row exactly and Alt must be up, so plain Z and Ctrl+Alt+Z both
// give `Key::other`.
Key chord_of(char letter, const KeyPress& held) {
  for (const Chord& c : kChords)
    if (c.letter == letter && c.shift == held.shift && c.ctrl == held.ctrl && !held.alt)
      return c.key;
  return Key::other;
}

struct Modifier {
  std::string_view prefix;
  bool KeyPress::*flag;
};
constexpr Modifier kModifiers[] = {
    {"shift+", &KeyPress::shift}, {"ctrl+", &KeyPress::ctrl}, {"alt+", &KeyPress::alt}};

// Comparing both ranges to their ends makes names of different lengths unequal.
bool same_letters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

bool letter_or_digit(std::string_view name) {
  return name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]));
}

struct Parsed {
  KeyPress press;
  std::string spelling;
};

std::optional<Parsed> parse(std::string_view name) {
  Parsed out;
  // Modifiers come in any order; they are spelt in the order of kModifiers.
  for (bool taken = true; taken;) {
    taken = false;
    for (const Modifier& m : kModifiers) {
      // Something must be left to name the key: a bare "ctrl+" keeps its prefix and is refused
      // below.
      if (name.size() <= m.prefix.size() ||
          !same_letters(name.substr(0, m.prefix.size()), m.prefix))
        continue;
      out.press.*m.flag = true;
      name.remove_prefix(m.prefix.size());
      taken = true;
    }
  }
  // "CTRL+Shift+z" loses ctrl on the first pass and shift on the second, and is spelt
  // "shift+ctrl+Z".
  for (const Modifier& m : kModifiers)
    if (out.press.*m.flag) out.spelling += m.prefix;
  for (const auto& [known, key] : kNamedKeys) {
    if (same_letters(name, known)) {
      out.press.key = key;
      // The matched row's own name is kept, so "ac back" becomes "AC Back", not "Escape", though
      // both give the same key.
      out.spelling += known;
      return out;
    }
  }
  if (!letter_or_digit(name)) return std::nullopt;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  out.spelling += letter;
  // Needs the modifiers already parsed and the letter in upper case, as `kChords` has it.
  out.press.key = chord_of(letter, out.press);
  return out;
}

}  // namespace

std::optional<KeyPress> read_key(std::string_view name) {
  const std::optional<Parsed> parsed = parse(name);
  if (!parsed) return std::nullopt;
  return parsed->press;
}

std::optional<std::string> key_name(std::string_view name) {
  std::optional<Parsed> parsed = parse(name);
  if (!parsed) return std::nullopt;
  return std::move(parsed->spelling);
}

bool press_bound(engine::World& world, Key key, std::span<const KeyBinding> bindings) {
  for (const KeyBinding& b : bindings) {
    if (b.key != key) continue;
    // A binding whose button is not found falls through to the next one for the same key, so the
    // order of the bindings is their priority.
    if (const engine::Entity* button = world.first(b.button)) {
      world.queue_press(button->x, button->y);
      world.queue_release(button->x, button->y);
      return true;
    }
  }
  return false;
}

}  // namespace common
