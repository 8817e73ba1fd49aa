// potgen: the art's part of the message template: every text of the SVG files and every frame
// label the art shows as words, with where each stands.
//
//   potgen OUT PICTURES ART_TEXTS SVG_DIR

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "engine/pictures.h"

namespace {

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

// (context, English text) to the places it stands, in order. The art's texts have their id
// as context; the labels, which only name things, have none.
using Entries = std::map<std::pair<std::string, std::string>, std::set<std::string>>;

void add_art_texts(Entries& entries, const std::string& tsv) {
  std::istringstream lines(tsv);
  std::string line;
  while (std::getline(lines, line)) {
    const auto tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    const std::string id = line.substr(0, tab);
    entries[{id, line.substr(tab + 1)}].insert("art text " + id);
  }
}

void add_labels(Entries& entries, const std::string& table_text, const std::string& svg_dir) {
  const engine::PictureTable table = engine::PictureTable::parse(table_text);
  std::map<std::string, bool> shows_words;
  for (int ref = 0; ref < table.size(); ++ref) {
    const engine::Picture& picture = table[ref];
    auto [it, fresh] = shows_words.try_emplace(picture.file);
    if (fresh)
      it->second = read(svg_dir + "/" + picture.file).find("{{tlabel}}") != std::string::npos;
    if (!it->second) continue;
    for (const std::string& label : picture.labels)
      if (!label.empty()) entries[{"", label}].insert("picture " + picture.name);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: potgen OUT PICTURES ART_TEXTS SVG_DIR\n";
    return 2;
  }
  try {
    Entries entries;
    add_art_texts(entries, read(argv[3]));
    add_labels(entries, read(argv[2]), argv[4]);
    std::ofstream out(argv[1]);
    out << "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    for (const auto& [text, places] : entries) {
      out << "\n#.";
      for (const std::string& place : places) out << ' ' << place;
      if (!text.first.empty()) out << "\nmsgctxt " << quoted(text.first);
      out << "\nmsgid " << quoted(text.second) << "\nmsgstr \"\"\n";
    }
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "potgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
