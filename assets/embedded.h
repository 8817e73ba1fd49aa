#pragma once
#include <string_view>

namespace assets {

struct EmbeddedFile {
  const char* name;
  const char* begin;
  const char* end;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const int kEmbeddedFileCount;

// The bytes of an embedded file by its name ("pictures.tsv", "svg/grid.svg",
// "sound/snd_eat.wav", "fonts/bold.ttf"); empty if there is none.
std::string_view file(std::string_view name);

}  // namespace assets
