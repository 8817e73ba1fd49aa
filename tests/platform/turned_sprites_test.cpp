#include "platform/turned_sprites.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSide = 96;

// A turned sprite copied from its turned texture looks as one turned by the renderer at every
// copy does, on SDL's software renderer over pixels like a window's.
class TurnedSpritesTest : public testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    // Opaque in its middle, fading to clear at its edges, with colour changing across it.
    constexpr int kW = 24, kH = 16;
    sprite_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int edge = std::min(std::min(x, kW - 1 - x), std::min(y, kH - 1 - y));
        const std::uint32_t alpha = std::min(255, edge * 64);
        pixels.push_back(alpha << 24 | static_cast<std::uint32_t>(x * 10) << 16 |
                         static_cast<std::uint32_t>(y * 15) << 8 | 0x80);
      }
    SDL_UpdateTexture(sprite_, nullptr, pixels.data(), kW * 4);
    SDL_SetTextureBlendMode(sprite_, SDL_BLENDMODE_BLEND);
  }
  void TearDown() override {
    turned_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // The ground, then the sprite faded and tinted, copied by `copy`; the pixels that come out.
  template <typename Copy>
  std::vector<std::uint32_t> drawn(Copy copy) {
    SDL_SetRenderDrawColor(renderer_, 40, 90, 30, 255);
    SDL_RenderClear(renderer_);
    copy();
    std::vector<std::uint32_t> out(kSide * kSide);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kSide * 4);
    return out;
  }
  void modulate(SDL_Texture* t) {
    SDL_SetTextureAlphaMod(t, 200);
    SDL_SetTextureColorMod(t, 255, 160, 220);
  }
  std::vector<std::uint32_t> turned_by_renderer(SDL_FRect at, float angle) {
    return drawn([&] {
      modulate(sprite_);
      SDL_RenderCopyExF(renderer_, sprite_, nullptr, &at, -angle, nullptr, SDL_FLIP_NONE);
    });
  }
  std::vector<std::uint32_t> turned_once(SDL_FRect at, float angle) {
    return drawn([&] {
      SDL_Texture* t = turned_->turned(0, 0, sprite_, at, angle);
      modulate(t);
      SDL_RenderCopyF(renderer_, t, nullptr, &at);
    });
  }
  // The mean difference of the channels where either drew more than the ground, 0 to 255.
  static double difference(const std::vector<std::uint32_t>& a,
                           const std::vector<std::uint32_t>& b) {
    const std::uint32_t ground = a[0];
    double total = 0;
    int drawn = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] == ground && b[i] == ground) continue;
      ++drawn;
      for (int shift : {0, 8, 16})
        total += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                          static_cast<int>((b[i] >> shift) & 0xFF));
    }
    return drawn == 0 ? 255 : total / (3.0 * drawn);
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* sprite_ = nullptr;
  std::unique_ptr<platform::TurnedSprites> turned_;
};

TEST_F(TurnedSpritesTest, ATurnedSpriteLooksAsTheRendererTurnsIt) {
  turned_ = std::make_unique<platform::TurnedSprites>(renderer_);
  const struct {
    SDL_FRect at;
    float angle;
  } cases[] = {{{30, 40, 24, 16}, 30}, {{20, 25, 48, 32}, -75}, {{10.5f, 50.25f, 36, 24}, 180}};
  for (const auto& c : cases) {
    const std::vector<std::uint32_t> by_renderer = turned_by_renderer(c.at, c.angle);
    EXPECT_LT(difference(turned_once(c.at, c.angle), by_renderer), 0.5) << c.angle;
    // The yardstick tells a sprite turned otherwise apart.
    EXPECT_GT(difference(turned_once(c.at, c.angle + 15), by_renderer), 5.0) << c.angle;
  }
}

TEST_F(TurnedSpritesTest, ASpriteIsTurnedOnceAndLetGoOfWhenNoLongerDrawn) {
  turned_ = std::make_unique<platform::TurnedSprites>(renderer_);
  SDL_FRect at{30, 40, 24, 16};
  SDL_Texture* first = turned_->turned(0, 0, sprite_, at, 30);
  turned_->let_go_of_unused();
  at = {50, 10, 24, 16};
  EXPECT_EQ(turned_->turned(0, 0, sprite_, at, 30), first) << "moved, it is the same";
  at = {50, 10, 24, 16};
  EXPECT_NE(turned_->turned(0, 0, sprite_, at, 31), first);
  turned_->let_go_of_unused();
  turned_->let_go_of_unused();  // a round in which neither was drawn
  at = {50, 10, 24, 16};
  SDL_Texture* again = turned_->turned(0, 0, sprite_, at, 30);
  int w = 0;
  EXPECT_EQ(SDL_QueryTexture(again, nullptr, nullptr, &w, nullptr), 0);
  EXPECT_EQ(w, 31) << "the square spans the diagonal, and a pixel each side";
}

}  // namespace
