#pragma once
#include <string>
#include <string_view>

namespace app {

// Text from a script as an error line quotes it: in single quotes, cut to a readable length,
// with control characters and bytes that are not UTF-8 written as \xNN.
std::string excerpt(std::string_view text);

}  // namespace app
