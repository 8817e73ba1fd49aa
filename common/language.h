#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The languages the game speaks, English (the source) first, then those with a catalogue.
std::vector<std::string> languages();

// Shows every text from now on in the language `code` names ("de", "es_ES.UTF-8", "de_AT");
// false, leaving English, where the game has no catalogue for it.
bool use_language(std::string_view code);

// The language a locale setting names: the first of `wanted` (LANGUAGE's list, then the
// locale of LC_ALL, LC_MESSAGES or LANG) that the game speaks; English where none is.
std::string language_for(std::string_view language_list, std::string_view locale);

}  // namespace common
