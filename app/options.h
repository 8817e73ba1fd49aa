#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // "-" is standard input
  std::optional<std::string> record;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> language;   // a code such as "de"; else the environment's
  std::optional<std::string> data_dir;   // where a headless or scripted run may keep files
  std::optional<std::string> game_file;  // a game file to review, the one argument not an option
  bool verbose = false;
  bool help = false;
  bool version = false;
};

// Parses the command line (without the program name); on a mistake returns nothing and says
// why in `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;

}  // namespace app
