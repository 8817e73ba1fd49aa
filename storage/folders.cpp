#include "storage/folders.h"

#include <cstdlib>
#include <string>

namespace storage {
namespace {

constexpr const char* kGameFolder = "numbrel";

// A base folder from its variable, else from HOME; relative paths are ignored, as the base
// directory rules ask.
std::optional<std::filesystem::path> base(const char* variable, const char* under_home) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') return std::nullopt;
  return std::filesystem::path(home) / under_home;
}

}  // namespace

std::optional<Folders> user_folders() {
  const std::optional<std::filesystem::path> config = base("XDG_CONFIG_HOME", ".config");
  const std::optional<std::filesystem::path> data = base("XDG_DATA_HOME", ".local/share");
  if (!config || !data) return std::nullopt;
  return Folders{*config / kGameFolder, *data / kGameFolder};
}

Folders one_folder(const std::filesystem::path& folder) { return {folder, folder}; }

}  // namespace storage
