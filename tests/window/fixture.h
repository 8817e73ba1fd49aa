#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/window/x_session.h"

namespace window_testing {

// A test on its own virtual display, with a scratch folder that goes with it.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    char pattern[] = "/tmp/numbrel-window-XXXXXX";
    scratch_ = mkdtemp(pattern);
  }
  void TearDown() override {
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  }
  // A folder for one program's output files.
  std::string folder(const std::string& name) {
    std::filesystem::create_directory(scratch_ + "/" + name);
    return scratch_ + "/" + name;
  }
  std::string scratch_;
};

}  // namespace window_testing
