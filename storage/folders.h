#pragma once
#include <filesystem>
#include <optional>

namespace storage {

// The two folders a run keeps its files in: settings in the one, scores and the match in the
// other.
struct Folders {
  std::filesystem::path config, data;
};

// The user's folders for the game: $XDG_CONFIG_HOME/numbrel and $XDG_DATA_HOME/numbrel, each
// under $HOME (.config, .local/share) when unset or not absolute. Nothing without either.
std::optional<Folders> user_folders();

// Both kinds of file in one folder, as `--data-dir` asks.
Folders one_folder(const std::filesystem::path& folder);

}  // namespace storage
