#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testing_support {

// A new folder under /tmp, deleted with everything in it when it goes.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = "/tmp/numbrel-test-XXXXXX";
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
