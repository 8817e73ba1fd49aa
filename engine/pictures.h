#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/names.h"

namespace engine {

// Index into the picture table; -1 is "no picture".
using PictureRef = int;
inline constexpr PictureRef kNoPicture = -1;

enum class PictureKind { sprite, backdrop };

struct Picture {
  PictureKind kind = PictureKind::sprite;
  std::string name;
  std::optional<int> id;  // the number theme and colour globals hold
  int frames = 1;
  int width = 0;
  int height = 0;
  std::string file;                 // SVG under assets/svg
  std::vector<std::string> labels;  // one per frame, substituted for {{label}}
};

// The picture table: every picture the game draws, by name and by number. Sprites and
// backdrops are numbered separately, as the globals that choose them are.
class PictureTable {
 public:
  // Parses the table text; throws std::runtime_error naming the bad line.
  static PictureTable parse(std::string_view text);

  const Picture& operator[](PictureRef ref) const { return pictures_.at(static_cast<size_t>(ref)); }
  int size() const { return static_cast<int>(pictures_.size()); }

  PictureRef by_name(std::string_view name) const;  // kNoPicture if unknown
  PictureRef sprite_by_id(int id) const;
  PictureRef backdrop_by_id(int id) const;

  // The SVG text of one frame: the file's template with its fields filled in.
  static std::string instantiate(const Picture& picture, int frame, std::string svg_template);

 private:
  std::vector<Picture> pictures_;
  NameMap<PictureRef> by_name_;
  std::unordered_map<int, PictureRef> sprites_by_id_;
  std::unordered_map<int, PictureRef> backdrops_by_id_;
};

}  // namespace engine
