/*
 * Chooses the game's language and installs its texts from embedded catalogues such as
 * locale/de.mo. A locale name is reduced to candidate codes, and the first that is English or has
 * a catalogue wins; `use_language` and `language_for` share that lookup. English needs no
 * catalogue, which makes it the fallback throughout.
 */
#include "common/language.h"

#include <optional>

#include "assets/embedded.h"
#include "engine/text.h"

namespace common {
namespace {

std::string_view catalogue_file(std::string_view code) {
  return assets::file("locale/" + std::string(code) + ".mo");
}

// "de_DE.UTF-8@euro" names "de_DE", then "de".
std::vector<std::string> codes_of(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> codes;
  if (locale.empty()) return codes;
  codes.emplace_back(locale);
  if (const auto under = locale.find('_'); under != std::string_view::npos)
    codes.emplace_back(locale.substr(0, under));
  return codes;
}

// The code the game speaks for `locale`, if it speaks one.
std::optional<std::string> spoken(std::string_view locale) {
  // The fuller code goes first: "de_AT" settles for "de" only when it has no catalogue of its own.
  for (const std::string& code : codes_of(locale))
    if (code == "en" || !catalogue_file(code).empty()) return code;
  return std::nullopt;
}

}  // namespace

std::vector<std::string> languages() {
  std::vector<std::string> codes{"en"};
  constexpr std::string_view kPrefix = "locale/", kSuffix = ".mo";
  for (int i = 0; i < assets::kEmbeddedFileCount; ++i) {
    const std::string_view name = assets::kEmbeddedFiles[i].name;
    // "locale/de.mo" has 12 characters; less 7 and 3, the 2 of "de" remain.
    if (name.starts_with(kPrefix) && name.ends_with(kSuffix))
      codes.emplace_back(
          name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
  }
  return codes;
}

bool use_language(std::string_view code) {
  const std::optional<std::string> found = spoken(code);
  std::optional<engine::Catalogue> catalogue;
  if (found && *found != "en") catalogue = engine::Catalogue::parse(catalogue_file(*found));
  // A catalogue that fails to parse counts as a language not spoken, so English is installed
  // rather than half a switch made.
  if (!found || (*found != "en" && !catalogue)) {
    engine::use_language("en", std::nullopt);
    return false;
  }
  engine::use_language(*found, std::move(catalogue));
  return true;
}

std::string language_for(std::string_view language_list, std::string_view locale) {
  // As gettext does: the C locale means untranslated, whatever LANGUAGE says.
  if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
  while (!language_list.empty()) {
    const auto colon = language_list.find(':');
    // An empty entry, as in "fr::de", yields no codes and is passed over.
    if (const auto code = spoken(language_list.substr(0, colon))) return *code;
    // Must come before the step past the colon: `npos` + 1 wraps to 0, which would remove nothing
    // and loop forever.
    if (colon == std::string_view::npos) break;
    language_list.remove_prefix(colon + 1);
  }
  return spoken(locale).value_or("en");
}

}  // namespace common
