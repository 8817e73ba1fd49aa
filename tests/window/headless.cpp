/*
 * Runs the program through the shell, blocking until it ends, and returns its exit status with
 * both output streams read back from files; small helpers split such text and find a recording's
 * seed.
 */
#include "tests/window/headless.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace window_testing {

HeadlessRun run_headless(const std::string& scratch, const std::vector<std::string>& args) {
  std::string command = NUMBREL_PROGRAM;
  // Single quotes keep spaces within one argument, so an argument must not contain a single quote.
  for (const std::string& a : args) command += " '" + a + "'";
  command += " > " + scratch + "/headless.out 2> " + scratch + "/headless.err";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_text(scratch + "/headless.out"),
          read_text(scratch + "/headless.err")};
}

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string recorded_seed(const std::string& recording) {
  std::smatch seed;
  // The space after the digits is part of the match: "--seed 31 " gives "31".
  if (!std::regex_search(recording, seed, std::regex("--seed (\\d+) "))) return "";
  return seed[1];
}

}  // namespace window_testing
