#pragma once
// Reading a game file from disk, bounded as its text is.
#include <string>

#include "gamefile/pdn.h"

namespace gamefile {

// The first game of the file at `path`, or the one line that says why there is none.
Reading read_pdn_file(const std::string& path);

}  // namespace gamefile
