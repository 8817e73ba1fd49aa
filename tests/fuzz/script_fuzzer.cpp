// Any bytes as a script: the run ends with status 0, or 2 and one "script:LINE: ..." line on
// standard error; standard output holds only dump lines, each a JSON object.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/script.h"
#include "tests/fuzz/harness.h"

namespace {

void check_error(const std::string& err, const std::string& script) {
  static const std::regex kError("script:([1-9][0-9]*): [^\n]+\n");
  std::smatch m;
  if (!std::regex_match(err, m, kError)) fuzzing::fault("not one script:LINE: error: " + err);
  const long lines = std::count(script.begin(), script.end(), '\n') + 1;
  if (std::stol(m[1]) > lines) fuzzing::fault("an error on a line past the end: " + err);
}

void check_dumps(const std::string& out) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json dump = nlohmann::json::parse(line, nullptr, false);
    if (!dump.is_object() || !dump.contains("frame") || !dump.contains("screen"))
      fuzzing::fault("standard output holds more than dumps: " + line.substr(0, 200));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<engine::World> world = fuzzing::started_world();
  fuzzing::FrameBudget budget(*world);
  std::ostringstream out, err;
  // Screenshots are not written: a fuzzed file name could be anywhere.
  app::ScriptRunner runner(
      *world, [&] { budget.run_frame(); }, [](const std::string&, std::string&) { return true; },
      out);
  std::istringstream in(script);
  const int status = runner.run(in, err);
  if (status == 2) {
    check_error(err.str(), script);
  } else if (status != 0 || !err.str().empty()) {
    fuzzing::fault("status " + std::to_string(status) + " with: " + err.str());
  }
  check_dumps(out.str());
  return 0;
}
