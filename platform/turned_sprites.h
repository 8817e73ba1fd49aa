#pragma once
#include <SDL.h>

#include <map>
#include <tuple>

#include "engine/pictures.h"

namespace platform {

// Sprites drawn turned, each turned once into a texture of its own and kept while it goes on
// being drawn: the software renderer would turn the picture afresh at every copy, and a frame
// drawn in parts copies it once for each part it reaches into.
class TurnedSprites {
 public:
  explicit TurnedSprites(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TurnedSprites();
  TurnedSprites(const TurnedSprites&) = delete;
  TurnedSprites& operator=(const TurnedSprites&) = delete;

  // `texture`, the frame `frame` of `picture`, drawn at `dst` turned by `angle` degrees
  // counter-clockwise round its centre: a square texture, with no tint or fading, and where it
  // goes, a square round the same centre. Null if it cannot be made.
  SDL_Texture* turned(engine::PictureRef picture, int frame, SDL_Texture* texture, SDL_FRect& dst,
                      float angle);
  // Lets go of what was not asked for since the last call.
  void let_go_of_unused();

 private:
  using Key = std::tuple<engine::PictureRef, int, float, float, float>;
  struct Turned {
    SDL_Texture* texture;
    int side;
    bool used;
  };
  SDL_Texture* make(SDL_Texture* texture, float w, float h, float angle, int side);

  SDL_Renderer* renderer_;
  std::map<Key, Turned> turned_;
};

}  // namespace platform
