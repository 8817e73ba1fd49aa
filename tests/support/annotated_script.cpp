/*
 * Reads the notes that follow `#` on a scenario script's lines and checks each click against what
 * the run showed. Dumps are numbered in script order while the notes are read, and those numbers
 * index the dumps the run produces, so notes and result must come from the same text. Each click
 * remembers the last dump before it, and its target is looked up there by type and position.
 */
#include "tests/support/annotated_script.h"

#include <sstream>

namespace testing_support {
namespace {

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

}  // namespace

AnnotatedScript read_annotations(const std::string& script) {
  AnnotatedScript a;
  std::istringstream lines(script);
  int dumps = 0, number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    const auto hash = line.find('#');
    // A line that opens with # is skipped whole but has been counted, so click line numbers match
    // the script's own.
    if (hash == 0) continue;
    const std::string note = hash == std::string::npos ? "" : trim(line.substr(hash + 1));
    std::istringstream words(line.substr(0, hash));
    std::string command;
    words >> command;
    // A label used twice keeps the later index, and dumps without a note share the empty label.
    if (command == "dump") a.dumps[note] = dumps++;
    if (command == "click") {
      // After two dumps a click gets 1; before any it gets -1.
      AimedClick c{number, 0, 0, note, dumps - 1};
      words >> c.x >> c.y;
      a.clicks.push_back(c);
    }
  }
  return a;
}

const nlohmann::json* find_entity(const nlohmann::json& dump, const std::string& type) {
  for (const nlohmann::json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true) return &e;
  return nullptr;
}

const nlohmann::json* find_entity_at(const nlohmann::json& dump, const std::string& type, double x,
                                     double y) {
  for (const nlohmann::json& e : dump["entities"])
    if (e["type"] == type && e["active"] == true && e["x"] == x && e["y"] == y) return &e;
  return nullptr;
}

std::vector<std::string> AnnotatedRun::clicks_off_target() const {
  const std::vector<nlohmann::json>& dumps = result.dumps;
  std::vector<std::string> off;
  for (const AimedClick& c : script.clicks) {
    const std::string where = "line " + std::to_string(c.line) + " (" + c.target + "): ";
    // The index can also lie past the end, when the run produced fewer dumps than the script has.
    if (c.dump_before < 0 || c.dump_before >= static_cast<int>(dumps.size())) {
      off.push_back(where + "no dump before it");
      continue;
    }
    const nlohmann::json& before = dumps[static_cast<size_t>(c.dump_before)];
    const nlohmann::json* e = find_entity(before, c.target);
    if (!e)
      off.push_back(where + "not in the dump before it");
    else if (!find_entity_at(before, c.target, c.x, c.y))
      off.push_back(where + "stands at " + (*e)["x"].dump() + "," + (*e)["y"].dump());
  }
  return off;
}

AnnotatedRun run_annotated_scenario(const std::string& name) {
  const std::string text = scenario_text(name);
  return {read_annotations(text), run_script_text(text)};
}

}  // namespace testing_support
