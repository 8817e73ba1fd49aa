#include "gamefile/pdn_file.h"

#include <filesystem>
#include <fstream>

namespace gamefile {

Reading read_pdn_file(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return {std::nullopt, "there is no such file"};
  if (std::filesystem::is_directory(status))
    return {std::nullopt, "it is a folder, not a game file"};
  if (!std::filesystem::is_regular_file(status)) return {std::nullopt, "it is not a plain file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "it cannot be read"};
  // One byte past the limit is enough to tell the reader the file is too large.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return {std::nullopt, "it cannot be read"};
  text.resize(static_cast<size_t>(in.gcount()));
  return read_pdn(text);
}

}  // namespace gamefile
