#pragma once
#include <string>
#include <vector>

#include "engine/pictures.h"

typedef struct _RsvgHandle RsvgHandle;

namespace platform {

// Where one of the art's texts stands, in its picture's units, beside its place: the span the
// table of places (assets/text_places.tsv) gives it, or the picture's own width.
struct TextSpan {
  std::string key;  // the art text's id, or "label" for the frame's label
  double left, right;
  double place_left, place_right;
  double scale = 1;  // how much smaller than its size it is drawn, to fit

  bool fits() const { return left >= place_left - 0.5 && right <= place_right + 0.5; }
};

// The marked texts of a filled-in frame `svg`, as `handle` (made from it) lays them out. Only
// with the librsvg lock held.
std::vector<TextSpan> text_spans(RsvgHandle* handle, const engine::Picture& picture,
                                 const std::string& svg);

// `svg` with each text wider than its place drawn smaller about its anchor, so that it fits;
// `svg` unchanged where every text fits. Only with the librsvg lock held.
std::string fit_texts(const engine::Picture& picture, std::string svg);

}  // namespace platform
