#include "platform/text_fit.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "assets/embedded.h"
#include "engine/names.h"
#include "engine/text.h"

namespace platform {
namespace {

struct Place {
  double left, right;
};

// How far a text may stand beyond its place and still fit, in the picture's units.
constexpr double kSlack = 0.5;

// The table of places: a key (an art text's id, the part of it before its dot, or an SVG
// file's name without .svg for its label), then the left and right ends of its place.
const engine::NameMap<Place>& places() {
  static const engine::NameMap<Place> table = [] {
    engine::NameMap<Place> rows;
    std::istringstream lines{std::string(assets::file("text_places.tsv"))};
    std::string line;
    while (std::getline(lines, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string key;
      Place place{};
      if (fields >> key >> place.left >> place.right) rows[key] = place;
    }
    return rows;
  }();
  return table;
}

Place place_of(const engine::Picture& picture, const std::string& key) {
  constexpr double kSpriteMargin = 8, kBackdropMargin = 16;
  const std::string stem = picture.file.substr(0, picture.file.rfind('.'));
  for (const std::string& k : {key, key.substr(0, key.find('.')), stem}) {
    const auto it = places().find(k);
    if (it != places().end()) return it->second;
  }
  const double margin =
      picture.kind == engine::PictureKind::backdrop ? kBackdropMargin : kSpriteMargin;
  return {margin, picture.width - margin};
}

// The marks engine::PictureTable::instantiate puts on the texts it fills in.
struct Mark {
  std::string id;   // the element's id
  std::string key;  // what the place is looked up by
  std::size_t tag;  // where the element's tag starts in the SVG
};

std::vector<Mark> marks(const std::string& svg) {
  std::vector<Mark> found;
  const std::string prefix = " id=\"" + std::string(engine::kTextIdPrefix);
  for (auto at = svg.find(prefix); at != std::string::npos; at = svg.find(prefix, at + 1)) {
    const auto start = at + 5, end = svg.find('"', start);
    const std::string id = svg.substr(start, end - start);
    const auto dash = id.find('-', engine::kTextIdPrefix.size());
    found.push_back({id, id.substr(dash + 1), svg.rfind("<text", at)});
  }
  return found;
}

// The value of the attribute `name` of the tag at `tag`, in the picture's units.
std::optional<double> attribute(const std::string& svg, std::size_t tag, std::string_view name,
                                double percent_of) {
  const auto end = svg.find('>', tag);
  const auto at = svg.find(" " + std::string(name) + "=\"", tag);
  if (at == std::string::npos || at > end) return std::nullopt;
  const char* first = svg.data() + at + name.size() + 3;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(first, svg.data() + end, value);
  if (ec != std::errc()) return std::nullopt;
  return *ptr == '%' ? value * percent_of / 100 : value;
}

// The scale fit_texts gave the text whose tag starts at `tag`; 1 for one it left alone.
double fitted_scale(const std::string& svg, std::size_t tag) {
  const auto end = svg.find('>', tag);
  const auto at = svg.find(" scale(", tag);
  if (at == std::string::npos || at > end) return 1;
  const char* first = svg.data() + at + 7;
  double value = 1;
  std::from_chars(first, svg.data() + end, value);
  return value;
}

// Where the text `mark` stands in the picture, as drawn; nothing for a text not drawn.
std::optional<RsvgRectangle> extent(RsvgHandle* handle, const engine::Picture& picture,
                                    const Mark& mark) {
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width),
                               static_cast<double>(picture.height)};
  RsvgRectangle ink, logical;
  if (!rsvg_handle_get_geometry_for_layer(handle, ("#" + mark.id).c_str(), &viewport, &ink,
                                          &logical, nullptr) ||
      logical.width <= 0)
    return std::nullopt;
  return logical;
}

}  // namespace

std::vector<TextSpan> text_spans(RsvgHandle* handle, const engine::Picture& picture,
                                 const std::string& svg) {
  std::vector<TextSpan> spans;
  for (const Mark& mark : marks(svg)) {
    const auto drawn = extent(handle, picture, mark);
    if (!drawn) continue;
    const Place place = place_of(picture, mark.key);
    spans.push_back({mark.key, drawn->x, drawn->x + drawn->width, place.left, place.right,
                     fitted_scale(svg, mark.tag)});
  }
  return spans;
}

std::string fit_texts(const engine::Picture& picture, std::string svg) {
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  if (!handle) return svg;
  std::vector<std::pair<std::size_t, std::string>> transforms;  // tag, attribute
  for (const Mark& mark : marks(svg)) {
    const auto drawn = extent(handle, picture, mark);
    if (!drawn) continue;
    const Place place = place_of(picture, mark.key);
    const double left = drawn->x, right = drawn->x + drawn->width;
    if (left >= place.left - kSlack && right <= place.right + kSlack) continue;
    // The anchor is the point of the text its x names: its start, middle or end.
    const double anchor =
        std::clamp(attribute(svg, mark.tag, "x", picture.width).value_or(left), left, right);
    double scale = std::min(1.0, (place.right - place.left) / (right - left));
    // A side is drawn in about the anchor only where the anchor stands inside the place: a
    // letter's overhang beyond an anchor on the place's edge would otherwise take the whole
    // text down to nothing.
    if (anchor > place.left && left < place.left - kSlack)
      scale = std::min(scale, (anchor - place.left) / (anchor - left));
    if (anchor < place.right && right > place.right + kSlack)
      scale = std::min(scale, (place.right - anchor) / (right - anchor));
    if (scale >= 1) continue;
    const double middle = drawn->y + drawn->height / 2;
    std::ostringstream transform;
    transform << " transform=\"translate(" << anchor << ' ' << middle << ") scale(" << scale
              << ") translate(" << -anchor << ' ' << -middle << ")\"";
    transforms.emplace_back(mark.tag, transform.str());
  }
  g_object_unref(handle);
  // From the end, so the places still to change stay where they were found.
  std::sort(transforms.begin(), transforms.end(), std::greater<>());
  for (const auto& [tag, transform] : transforms) svg.insert(tag + 5, transform);
  return svg;
}

}  // namespace platform
