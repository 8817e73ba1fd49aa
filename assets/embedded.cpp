/*
 * Looks an embedded file up by name, one entry after another; the first match wins.
 */
#include "assets/embedded.h"

namespace assets {

std::string_view file(std::string_view name) {
  for (int i = 0; i < kEmbeddedFileCount; ++i) {
    const EmbeddedFile& f = kEmbeddedFiles[i];
    if (name == f.name) return {f.begin, static_cast<size_t>(f.end - f.begin)};
  }
  return {};
}

}  // namespace assets
