#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Bytes in the well-formed UTF-8 sequence that starts at `at`; 0 where there is none
// (a stray continuation byte, an overlong or truncated form, a surrogate, beyond U+10FFFF).
std::size_t utf8_sequence(std::string_view text, std::size_t at);

bool is_utf8(std::string_view text);

}  // namespace engine
