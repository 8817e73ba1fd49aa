/*
 * Turns name-value lines into a kept file's text and back, both ways building the first line with
 * one helper. The writer copies names and values unchecked, so a caller must pass only what the
 * reader accepts. The reader goes line by line and gives nothing at the first fault.
 */
#include "storage/record.h"

#include <algorithm>

namespace storage {
namespace {

constexpr std::string_view kEnd = "end";

std::string header(std::string_view kind) { return "numbrel " + std::string(kind) + " 1"; }

bool is_name(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Tabs and every other control byte are refused; bytes from 0x80 up are left to the reader of
// the value, which knows whether it holds text.
bool has_control(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20 without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

}  // namespace

std::string write_record(std::string_view kind, const std::vector<Line>& lines) {
  std::string text = header(kind) + '\n';
  for (const Line& line : lines) text += line.name + ' ' + line.value + '\n';
  text += std::string(kEnd) + '\n';
  return text;
}

std::optional<std::vector<Line>> read_record(std::string_view text, std::string_view kind,
                                             std::size_t max_lines, std::string& error) {
  // Noted before the loop eats the text, to tell empty from cut short.
  const bool empty = text.empty();
  std::vector<Line> lines;
  bool first = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) break;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    if (line.size() > kMaxLineBytes) {
      error = "a line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return std::nullopt;
    }
    if (has_control(line)) {
      error = "it holds a control character";
      return std::nullopt;
    }
    if (first) {
      if (line != header(kind)) {
        error = "it is not a numbrel " + std::string(kind) + " file of this version";
        return std::nullopt;
      }
      first = false;
      continue;
    }
    // Only the bare word ends the file: "end 5" is an ordinary line named "end".
    if (line == kEnd) {
      if (!text.empty()) {
        error = "it goes on after its end";
        return std::nullopt;
      }
      return lines;
    }
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    if (space == std::string_view::npos || !is_name(name)) {
      error = "a line is not a name and a value";
      return std::nullopt;
    }
    // With a limit of 2 the third line is refused; header and end do not count.
    if (lines.size() == max_lines) {
      error = "it has more than " + std::to_string(max_lines) + " lines";
      return std::nullopt;
    }
    // Split at the first space only: "a b c" gives "a" and "b c".
    lines.push_back({std::string(name), std::string(line.substr(space + 1))});
  }
  error = empty ? "it is empty" : "it is cut short";
  return std::nullopt;
}

}  // namespace storage
