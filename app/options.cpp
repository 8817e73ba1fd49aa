/*
 * Parses the command line with the table kOptions, whose rows point at the members of Options they
 * fill. parse_options splits each argument into name and value, finds its row, and either sets a
 * switch or passes the value to take_value. Rules about combinations are checked only after all
 * arguments are read, so the order of options does not matter to them. The first mistake ends the
 * parsing with a message in `error`.
 */
#include "app/options.h"

#include <charconv>
#include <set>
#include <string_view>

namespace app {

const char* const kUsage =
    "usage: numbrel [options] [FILE.pdn]\n"
    "  FILE.pdn           review the first game of this game file\n"
    "  --headless         run without a window or sound (needs --script)\n"
    "  --script FILE      run the commands in FILE (- for standard input)\n"
    "  --record FILE      play in the window and write what you did to FILE as a script\n"
    "  --seed N           fix the random generator, for repeatable boards\n"
    "  --language CODE    show the game in this language (en, de, es); scripted runs are\n"
    "                     English without it, the window otherwise follows the locale\n"
    "  --data-dir DIR     keep settings, scores and the match left in DIR\n"
    "  --verbose          write the game's progress lines to standard error\n"
    "  --help             show this help\n"
    "  --version          show the version\n";

namespace {

// The whole text must be digits: "42" passes, while "42x" stops short of the end and "-1" or a
// number beyond 64 bits gives an error code.
bool parse_whole(const std::string& text, std::uint64_t& number) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, number);
  return ec == std::errc() && ptr == end && !text.empty();
}

// An option is a switch, or takes a value as the next argument or after '='.
struct OptionRow {
  std::string_view name;
  std::string_view alias = {};
  bool Options::*flag = nullptr;
  std::optional<std::string> Options::*text = nullptr;
  std::optional<std::uint64_t> Options::*number = nullptr;
};

// Each row sets exactly one of flag, text and number, and parse_options and take_value choose
// their path by which one is set.
constexpr OptionRow kOptions[] = {
    {.name = "--headless", .flag = &Options::headless},
    {.name = "--verbose", .flag = &Options::verbose},
    {.name = "--help", .alias = "-h", .flag = &Options::help},
    {.name = "--version", .flag = &Options::version},
    {.name = "--script", .text = &Options::script},
    {.name = "--record", .text = &Options::record},
    {.name = "--seed", .number = &Options::seed},
    {.name = "--language", .text = &Options::language},
    {.name = "--data-dir", .text = &Options::data_dir},
};

// Expects a row with text or number set; parse_options deals with switches before calling it, as
// for those the number pointer would be null.
bool take_value(Options& o, const OptionRow& row, const std::string& value, std::string& error) {
  if (row.text) {
    o.*row.text = value;
    return true;
  }
  std::uint64_t number = 0;
  if (!parse_whole(value, number)) {
    error = std::string(row.name) + " needs a whole number, not '" + value + "'";
    return false;
  }
  o.*row.number = number;
  return true;
}

const OptionRow* option_named(std::string_view name) {
  for (const OptionRow& row : kOptions)
    if (name == row.name || (!row.alias.empty() && name == row.alias)) return &row;
  return nullptr;
}

}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  std::set<const OptionRow*> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // "--seed=7" becomes the name "--seed" and the value "7". "--seed=" yields an empty value, not
    // a missing one, so the next argument is not taken. A file name containing '=' stays whole.
    if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (!name.starts_with("-")) {
      if (o.game_file) {
        error = "only one game file can be reviewed, not also '" + name + "'";
        return std::nullopt;
      }
      o.game_file = name;
      continue;
    }
    const OptionRow* row = option_named(name);
    if (!row) {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    // Rows are compared, not spellings, so -h after --help is a repeat.
    if (!given.insert(row).second) {
      error = std::string(row->name) + " is given more than once";
      return std::nullopt;
    }
    if (row->flag) {
      if (value) {
        error = std::string(row->name) + " takes no value";
        return std::nullopt;
      }
      o.*row->flag = true;
      continue;
    }
    if (!value && i + 1 >= args.size()) {
      error = name + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken even if it starts with a dash, which "--script -" needs.
    if (!take_value(o, *row, value ? *value : args[++i], error)) return std::nullopt;
  }
  // Leaves before the checks below, so "--headless --help" still gets its help.
  if (o.help || o.version) return o;
  if (o.data_dir && o.data_dir->empty()) {
    error = "--data-dir needs a folder";
    return std::nullopt;
  }
  if (o.headless && !o.script) {
    error = "--headless needs --script";
    return std::nullopt;
  }
  if (o.record && (o.headless || o.script)) {
    error = "--record plays in the window and cannot be combined with --headless or --script";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
