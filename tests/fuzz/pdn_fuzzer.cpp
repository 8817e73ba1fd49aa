// Any bytes as a game file: refused with one line, or read to a game that writes out and reads
// back to itself.
#include <cstdint>
#include <string_view>

#include "gamefile/pdn.h"
#include "tests/fuzz/harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const gamefile::Reading read =
      gamefile::read_pdn(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.game) {
    if (read.error.empty() || read.error.find('\n') != std::string::npos)
      fuzzing::fault("a refusal is not one line: " + read.error);
    return 0;
  }
  const std::string text = gamefile::write_pdn(*read.game);
  const gamefile::Reading again = gamefile::read_pdn(text);
  if (!again.game) fuzzing::fault("a game read is written as a file it refuses: " + again.error);
  if (gamefile::write_pdn(*again.game) != text)
    fuzzing::fault("a game read, written and read again changed");
  return 0;
}
