#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

// One line of a kept file: a name, a space and the rest of the line.
struct Line {
  std::string name, value;
  friend bool operator==(const Line&, const Line&) = default;
};

inline constexpr std::size_t kMaxLineBytes = 256;

// A kept file is text: "numbrel KIND 1", then its NAME VALUE lines, then "end", each line
// ended by a newline, so a file cut short anywhere is told from a whole one.
std::string write_record(std::string_view kind, const std::vector<Line>& lines);

// The lines of a kept file of `kind`, at most `max_lines` of them; nothing, with what is wrong
// in `error`, for anything else: another kind or version, a file cut short, a line too long,
// a name not of lower-case letters, digits and '_', a control character.
std::optional<std::vector<Line>> read_record(std::string_view text, std::string_view kind,
                                             std::size_t max_lines, std::string& error);

}  // namespace storage
