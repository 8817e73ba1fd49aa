#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/names.h"

namespace engine {

// One language's translations as a gettext .mo file holds them: English text to the
// language's. English itself has none.
class Catalogue {
 public:
  // nullopt unless `mo` is a well-formed catalogue.
  static std::optional<Catalogue> parse(std::string_view mo);

  // The translation of `english`; nullptr where the catalogue has none. A text with a context
  // is found as gettext keeps it: the context, '\x04', the text.
  const std::string* find(std::string_view english) const;
  // Every English text translated, in no order.
  std::vector<std::string_view> ids() const;

 private:
  NameMap<std::string> entries_;
};

// The language every text a player sees is shown in, by its code ("en", "de"), with its
// catalogue (null for English). Safe while other threads translate: catalogues once used stay.
void use_language(std::string code, std::optional<Catalogue> catalogue);
std::string language();

// The player's-language form of an English text: the catalogue's, else the text itself. Every
// text a player sees passes through it; the progress lines and automation names never do.
std::string_view tr(std::string_view english);
// The same for a text whose translation depends on where it stands (gettext's context).
std::string_view tr(std::string_view english, std::string_view context);

// Marks an English text for the catalogue where it is translated later, by tr at its use.
constexpr const char* N_(const char* english) { return english; }

// `pattern` with every "{name}" in it replaced by `value`: translations may put the words
// they fill in wherever their grammar wants them.
std::string fill(std::string_view pattern, std::string_view name, std::string_view value);

// The id instantiate gives each text it fills in: the prefix, a count, '-', the key its place is
// found by (the art text's id, or "label").
inline constexpr std::string_view kTextIdPrefix = "text-";

// The art's words: the English text of each {{t:ID}} in the SVG files.
void use_art_texts(std::string_view tsv);
// The English text of an art text's id; nullptr if there is none.
const std::string* art_text(std::string_view id);

}  // namespace engine
