#pragma once
#include <string>
#include <vector>

// Running the program headless beside the window under test, and reading what runs wrote.
namespace window_testing {

struct HeadlessRun {
  int status = 0;
  std::string out, err;
};

// Runs the program with `args`, its output kept in files under `scratch`.
HeadlessRun run_headless(const std::string& scratch, const std::vector<std::string>& args);

std::string read_text(const std::string& path);
std::vector<std::string> lines_of(const std::string& text);

// The seed a recording says to replay it with; empty if it names none.
std::string recorded_seed(const std::string& recording);

}  // namespace window_testing
