/*
 * Turns the command-line words into an Options in one pass, then checks the combinations once all
 * of them are known, so the order of the options does not matter. The first mistake ends the parse
 * with a message in error. When an option with a value is repeated, the last one wins.
 */
#include "app/options.h"

#include <charconv>

namespace app {

const char* const kUsage =
    "usage: numbrel [options]\n"
    "  --headless         run without a window or sound (needs --script)\n"
    "  --script FILE      run the commands in FILE (- for standard input)\n"
    "  --record FILE      play in the window and write what you did to FILE as a script\n"
    "  --seed N           fix the random generator, for repeatable boards\n"
    "  --verbose          write the game's progress lines to standard error\n"
    "  --help             show this help\n"
    "  --version          show the version\n";

namespace {

// The whole text must be one unsigned decimal number that fits 64 bits: "12x" fails because ptr
// stops at the x, and "-1" because from_chars takes no minus sign for an unsigned type.
bool parse_seed(const std::string& text, std::uint64_t& seed) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word as the value and moves i onto it, so the loop does not read it as an
    // option.
    const auto value = [&]() -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--script" || a == "--record" || a == "--seed") {
      const std::string* v = value();
      if (!v) return std::nullopt;
      if (a == "--script") o.script = *v;
      if (a == "--record") o.record = *v;
      if (a == "--seed") {
        std::uint64_t seed = 0;
        if (!parse_seed(*v, seed)) {
          error = "--seed needs a whole number, not '" + *v + "'";
          return std::nullopt;
        }
        o.seed = seed;
      }
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // This comes before the combination checks, so --headless --help shows the help instead of an
  // error.
  if (o.help || o.version) return o;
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
