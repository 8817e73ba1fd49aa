#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "storage/folders.h"

namespace storage {

enum class Place { config, data };

// Reads and writes the kept files, never leaving a half-written one and never trusting what
// it reads: what goes wrong is one line on the error stream, and play goes on.
class Store {
 public:
  Store(Folders folders, std::ostream& err) : folders_(std::move(folders)), err_(err) {}

  std::filesystem::path path_of(Place place, std::string_view name) const;

  bool exists(Place place, std::string_view name) const;

  // The file's text; nothing, silently, where there is none, and nothing, said in one line,
  // where it is not a regular file, cannot be read or holds more than `max_bytes`.
  std::optional<std::string> read(Place place, std::string_view name, std::size_t max_bytes);

  // Writes under a temporary name and renames it over the file, so the file is whole or as it
  // was. A folder that cannot be written is said once a run.
  bool write(Place place, std::string_view name, std::string_view text);

  // Writes the file unless this run last wrote it with the same text.
  bool write_if_changed(Place place, std::string_view name, std::string_view text);

  // Writes `text` as a new file in the place's subfolder `folder`, named `stem` and `extension`
  // with "-2", "-3" ... after the stem while that name is taken: whole or not at all, and never
  // over another file. The path written; nothing, with why in `why`, where it cannot be.
  std::optional<std::filesystem::path> write_new(Place place, std::string_view folder,
                                                 std::string_view stem, std::string_view extension,
                                                 std::string_view text, std::string& why);

  // Deletes the file, if there is one.
  void remove(Place place, std::string_view name);

  // Says, in one line, that a file read is refused and the defaults stand.
  void refuse(Place place, std::string_view name, std::string_view why);

 private:
  const std::filesystem::path& folder(Place place) const;

  Folders folders_;
  std::ostream& err_;
  std::set<Place> unwritable_said_;
  std::map<std::filesystem::path, std::string> written_;
};

}  // namespace storage
