/*
 * Copies whole UTF-8 sequences and escapes other bytes one at a time, so the result is printable
 * on one line.
 */
#include "app/excerpt.h"

#include <cstdio>

#include "engine/utf8.h"

namespace app {
namespace {

constexpr std::size_t kMaxQuotedBytes = 80;

void append_escaped(std::string& out, unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  out += text;
}

}  // namespace

std::string excerpt(std::string_view text) {
  std::string out = "'";
  std::size_t at = 0;
  // The limit is tested only between sequences: a three-byte one starting at byte 79 is still
  // copied whole.
  while (at < text.size() && at < kMaxQuotedBytes) {
    const auto byte = static_cast<unsigned char>(text[at]);
    const std::size_t length = engine::utf8_sequence(text, at);
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      append_escaped(out, byte);
      ++at;
      continue;
    }
    out.append(text.substr(at, length));
    at += length;
  }
  out += '\'';
  if (at < text.size()) out += "...";
  return out;
}

}  // namespace app
