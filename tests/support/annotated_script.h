#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace testing_support {

// A scenario script's notes: each click names what it aims at and each dump its label.
struct AimedClick {
  int line;
  double x, y;
  std::string target;  // the entity type it aims at
  int dump_before;     // index of the last dump before it, -1 for none
};

struct AnnotatedScript {
  std::vector<AimedClick> clicks;
  std::map<std::string, int> dumps;  // label -> index
};

AnnotatedScript read_annotations(const std::string& script);

// The first active entity of a type in a dump, or null.
const nlohmann::json* find_entity(const nlohmann::json& dump, const std::string& type);
// The active entity of a type standing at (x, y) in a dump, or null.
const nlohmann::json* find_entity_at(const nlohmann::json& dump, const std::string& type, double x,
                                     double y);

// A file under tests/scenarios/ run headless, with its notes.
struct AnnotatedRun {
  AnnotatedScript script;
  ScenarioResult result;

  const nlohmann::json& dump(const std::string& label) const {
    return result.dumps.at(static_cast<size_t>(script.dumps.at(label)));
  }
  // One line for every click whose target the dump before it does not show at the clicked
  // point (any entity of that type there will do).
  std::vector<std::string> clicks_off_target() const;
};

AnnotatedRun run_annotated_scenario(const std::string& name);

}  // namespace testing_support
