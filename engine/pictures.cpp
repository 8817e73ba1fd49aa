/*
 * Reads the list of pictures from text and turns a picture's SVG template into the finished SVG of
 * one frame. PictureTable::parse builds the list and, beside it, three indexes from a name, a
 * sprite number or a backdrop number to a position in that list; the lookups answer kNoPicture for
 * what is not there. instantiate needs no table: it takes the frame's label, lets fill_texts put
 * in the translated words, then swaps the plain fields. The art texts must be loaded before a
 * template with text ids is filled, since an unknown id throws.
 */
#include "engine/pictures.h"

#include <sstream>
#include <stdexcept>

#include "engine/text.h"

namespace engine {
namespace {

// Three notations are read: "-" leaves every frame's label empty, "#" leaves frame 0 empty and
// numbers the others, so 4 frames give "", "1", "2", "3", and anything else is split at '|'.
// Whether a split gives the right count is left to parse.
std::vector<std::string> split_labels(const std::string& field, int frames) {
  std::vector<std::string> labels;
  if (field == "-") return std::vector<std::string>(static_cast<size_t>(frames));
  if (field == "#") {
    labels.emplace_back();
    for (int f = 1; f < frames; ++f) labels.push_back(std::to_string(f));
    return labels;
  }
  std::string::size_type start = 0;
  for (;;) {
    const auto bar = field.find('|', start);
    // For the last label bar is npos, and substr cuts the oversized count to what is left. An
    // empty field yields one empty label, "a||b" yields three.
    labels.push_back(field.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return labels;
}

// The search resumes behind the inserted value, so a value that contains the key is not expanded
// again.
void replace_all(std::string& text, std::string_view key, const std::string& value) {
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

// The marks a text may carry for its coloured words, and what they stand for in the SVG.
struct Mark {
  std::string_view tag;
  std::string_view svg;
};
constexpr Mark kMarks[] = {
    {"<g>", R"(<tspan fill="#3DDC84" font-weight="bold">)"},
    {"<o>", R"(<tspan fill="#FF8A3D" font-weight="bold">)"},
    {"<m>", R"(<tspan fill="#8FA3B8" font-weight="normal">)"},
    {"</g>", "</tspan>"},
    {"</o>", "</tspan>"},
    {"</m>", "</tspan>"},
};

// A translated text as SVG element content: its marks as spans, anything else escaped.
std::string to_svg(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const Mark* mark = nullptr;
    // No tag begins with another, so at most one matches. Marks are tried before escaping, or
    // their '<' would come out as visible text.
    for (const Mark& m : kMarks)
      if (text.substr(i, m.tag.size()) == m.tag) mark = &m;
    if (mark) {
      out += mark->svg;
      i += mark->tag.size();
      continue;
    }
    const char c = text[i++];
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// Gives the text element around `at` the id by which its place is found and it is measured;
// returns the length inserted, which is before `at`.
std::size_t mark_text(std::string& svg, std::size_t at, const std::string& key, int& count) {
  const auto tag = svg.rfind("<text", at);
  if (tag == std::string::npos) return 0;
  const std::string id =
      " id=\"" + std::string(kTextIdPrefix) + std::to_string(count++) + "-" + key + "\"";
  svg.insert(tag + 5, id);
  return id.size();
}

// Every {{t:ID}} in `svg` filled with its text in the player's language (the id is its context,
// so that each line of a lesson is translated as part of its own paragraph), in which {label}
// stands for the frame's label, itself translated.
void fill_texts(std::string& svg, const std::string& label) {
  constexpr std::string_view kOpen = "{{t:", kLabel = "{{tlabel}}";
  // One count serves both loops, so no two ids in a picture carry the same number.
  int count = 0;
  for (auto at = svg.find(kLabel); at != std::string::npos; at = svg.find(kLabel, at)) {
    at += mark_text(svg, at, "label", count);
    const std::string text = to_svg(tr(label));
    svg.replace(at, kLabel.size(), text);
    at += text.size();
  }
  for (auto at = svg.find(kOpen); at != std::string::npos; at = svg.find(kOpen, at)) {
    const auto end = svg.find("}}", at);
    if (end == std::string::npos) throw std::runtime_error("pictures: unclosed text id");
    const std::string id = svg.substr(at + kOpen.size(), end - at - kOpen.size());
    const std::string* english = art_text(id);
    if (!english) throw std::runtime_error("pictures: no text " + id);
    const std::string text = to_svg(fill(tr(*english, id), "label", tr(label)));
    // The id goes in before the field, so both ends move by shift. With at 100, end 108 and shift
    // 15, at becomes 115 and the length replaced is 108 + 15 + 2 - 115 = 10, the whole field
    // including its braces.
    const std::size_t shift = mark_text(svg, at, id, count);
    at += shift;
    svg.replace(at, end + shift + 2 - at, text);
    at += text.size();
  }
}

}  // namespace

PictureTable PictureTable::parse(std::string_view text) {
  PictureTable table;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Picture picture;
    std::string kind, id, labels;
    if (!(fields >> kind >> picture.name >> id >> picture.frames >> picture.width >>
          picture.height >> picture.file))
      throw std::runtime_error("pictures: line " + std::to_string(number) + ": missing column");
    // The labels are the rest of the line and may contain spaces. A line without them leaves the
    // string empty, which suits only a picture of one frame.
    std::getline(fields >> std::ws, labels);
    if (kind != "sprite" && kind != "backdrop")
      throw std::runtime_error("pictures: line " + std::to_string(number) + ": bad kind");
    picture.kind = kind == "sprite" ? PictureKind::sprite : PictureKind::backdrop;
    if (id != "-") picture.id = std::stoi(id);
    picture.labels = split_labels(labels, picture.frames);
    if (static_cast<int>(picture.labels.size()) != picture.frames)
      throw std::runtime_error("pictures: line " + std::to_string(number) +
                               ": labels do not match the frame count");
    // The index is taken before the push, and the maps are filled while picture still owns its
    // name. A repeated name or number points to the later line.
    const PictureRef ref = static_cast<PictureRef>(table.pictures_.size());
    table.by_name_[picture.name] = ref;
    if (picture.id)
      (picture.kind == PictureKind::sprite ? table.sprites_by_id_
                                           : table.backdrops_by_id_)[*picture.id] = ref;
    table.pictures_.push_back(std::move(picture));
  }
  return table;
}

PictureRef PictureTable::by_name(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? kNoPicture : it->second;
}

PictureRef PictureTable::sprite_by_id(int id) const {
  const auto it = sprites_by_id_.find(id);
  return it == sprites_by_id_.end() ? kNoPicture : it->second;
}

PictureRef PictureTable::backdrop_by_id(int id) const {
  const auto it = backdrops_by_id_.find(id);
  return it == backdrops_by_id_.end() ? kNoPicture : it->second;
}

std::string PictureTable::instantiate(const Picture& picture, int frame, std::string svg) {
  // A frame outside the picture's range throws std::out_of_range here, before the template is
  // touched.
  const std::string& label = picture.labels.at(static_cast<size_t>(frame));
  fill_texts(svg, label);
  replace_all(svg, "{{label}}", label);
  replace_all(svg, "{{frame}}", std::to_string(frame));
  replace_all(svg, "{{w}}", std::to_string(picture.width));
  replace_all(svg, "{{h}}", std::to_string(picture.height));
  // The centre is a floating-point value printed with six decimals: a width of 65 gives
  // "32.500000".
  replace_all(svg, "{{cx}}", std::to_string(picture.width / 2.0));
  replace_all(svg, "{{cy}}", std::to_string(picture.height / 2.0));
  return svg;
}

}  // namespace engine
