#pragma once
#include <filesystem>
#include <string>

#include "engine/type_name.h"
#include "engine/world.h"

namespace match {

// The match as a game file: in the review of a finished match and in every pause menu.
inline constexpr engine::TypeName kExportGame{"export_game"};
// Where the file went, or why it could not be written.
inline constexpr engine::TypeName kExportNote{"export_note"};

// Where the pause menu's export stands: the panel's top right corner, beside its heading.
inline constexpr double kPauseExportX = 518, kPauseExportY = 108;

// Writes the match on screen, or the game a review shows, as a new file in the data folder's
// games/ and says where. Nothing is replaced, and a folder that cannot be written is only said.
void export_match(engine::World& world);

// `path` as the note shows it: the home folder as ~, and only its end when it is long.
std::string shortened_path(const std::filesystem::path& path, const std::string& home);

void register_export(engine::World& world);

}  // namespace match
