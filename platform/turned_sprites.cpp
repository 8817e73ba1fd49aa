#include "platform/turned_sprites.h"

#include <cmath>

namespace platform {
namespace {

// Where in the square a side of `length` starts.
int margin(int side, float length) { return (side - static_cast<int>(length)) / 2; }

}  // namespace

TurnedSprites::~TurnedSprites() {
  for (auto& [key, t] : turned_) SDL_DestroyTexture(t.texture);
}

SDL_Texture* TurnedSprites::turned(engine::PictureRef picture, int frame, SDL_Texture* texture,
                                   SDL_FRect& dst, float angle) {
  const Key key{picture, frame, dst.w, dst.h, angle};
  auto it = turned_.find(key);
  if (it == turned_.end()) {
    // Wide enough for any angle, with a pixel to spare on each side for the smoothing.
    const int side = static_cast<int>(std::ceil(std::hypot(dst.w, dst.h))) + 2;
    it = turned_.emplace(key, Turned{make(texture, dst.w, dst.h, angle, side), side, true}).first;
  }
  it->second.used = true;
  // Whole pixels from where the sprite would start, as the renderer's own copies start.
  const int side = it->second.side;
  const auto s = static_cast<float>(side);
  dst = {static_cast<float>(static_cast<int>(dst.x) - margin(side, dst.w)),
         static_cast<float>(static_cast<int>(dst.y) - margin(side, dst.h)), s, s};
  return it->second.texture;
}

void TurnedSprites::let_go_of_unused() {
  for (auto it = turned_.begin(); it != turned_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    it = turned_.erase(it);
  }
}

// The picture's own pixels, alpha and all, are turned into a clear square: copied without
// blending, and without the tint and fading of the command, which its copies apply.
SDL_Texture* TurnedSprites::make(SDL_Texture* texture, float w, float h, float angle, int side) {
  SDL_Texture* square =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side);
  if (!square) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, square) != 0) {
    SDL_DestroyTexture(square);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  const SDL_FRect at{static_cast<float>(margin(side, w)), static_cast<float>(margin(side, h)), w,
                     h};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &at, -angle, nullptr, SDL_FLIP_NONE);
  SDL_SetTextureBlendMode(texture, mode);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(square, SDL_BLENDMODE_BLEND);
  return square;
}

}  // namespace platform
