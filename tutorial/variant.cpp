#include "tutorial/variant.h"

#include "common/globals.h"

namespace tutorial {
namespace {

using common::Globals;

// The sprite id of each tutorial picture in the numbered and in the classic tutorial.
struct PictureColumns {
  int Globals::*global;
  int numbered, classic;
};

constexpr PictureColumns kPictures[] = {
    {&Globals::chip1_tuts, 75, 9},  {&Globals::chip1_dama_tuts, 76, 10},
    {&Globals::chip2_tuts, 84, 13}, {&Globals::chip2a_tuts, 84, 13},
    {&Globals::light1_tuts, 2, 11}, {&Globals::light2_tuts, 3, 12},
};

}  // namespace

bool numbered_tutorial(const engine::World& world) {
  return common::globals(world).tutorial_numbrel == 1;
}

void switch_variant(engine::World& world) {
  Globals& g = common::globals(world);
  const bool to_numbered = g.tutorial_numbrel == 0;
  g.tutorial_numbrel = to_numbered ? 1 : 0;
  for (const PictureColumns& p : kPictures) g.*p.global = to_numbered ? p.numbered : p.classic;
}

}  // namespace tutorial
