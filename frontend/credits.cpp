#include "frontend/names.h"
#include "frontend/parts.h"

namespace frontend {
namespace {

// The credits are two tiles of the screen's height, one under the other: each wraps when it has
// left the screen and comes in again under the other, so the two always fill the screen.
constexpr double kCreditsY = 475;
constexpr double kTileHeight = engine::kScreenHeight;

// The scrolling credits, the backdrop, the frame and the close button; their depths lay the
// credits between the backdrop and the frame.
const engine::Placement kPanel[] = {{kCreditsContent, kMidX, kCreditsY},
                                    {kCreditsContentNext, kMidX, kCreditsY + kTileHeight},
                                    {kCreditsBg, kMidX, kMidY},
                                    {kCreditsFront, kMidX, kMidY},
                                    {kCreditsDestroy, 752, 32}};

constexpr int kBgDepth = kOverlayDepth;
constexpr int kContentDepth = kBgDepth - 1;
constexpr int kFrontDepth = kBgDepth - 2;
constexpr int kCloseDepth = kBgDepth - 3;

constexpr double kScrollSpeed = 2;  // pixels a frame, upward

// Scrolls up from the moment it appears; once wholly off the top it comes in again from
// below the bottom edge.
class CreditsContent : public engine::Entity {
 public:
  explicit CreditsContent(int tile) : tile_(tile) {}
  void on_create() override {
    frame = tile_;
    set_vertical_wrap_speed(-kScrollSpeed);
  }

 private:
  int tile_;
};

void open_credits(engine::World& world) {
  place(world, kPanel);
  for (engine::TypeName type : kSettingsScreenButtons) world.deactivate(type);
}

// The settings screen comes back anew, so the rest of the panel goes with the old one.
void close_credits(engine::World& world) {
  world.destroy_all(kCreditsContent);
  world.destroy_all(kCreditsContentNext);
  for (engine::TypeName type : kSettingsScreenButtons) world.activate(type);
}

const ButtonDef kCreditsButtons[] = {{kCredits, open_credits}};
const ButtonDef kCloseButton[] = {{kCreditsDestroy, close_credits, "rm_settings"}};

}  // namespace

void register_credits(engine::World& world) {
  add_buttons(world, kCreditsButtons, kMenuDepth);
  add_picture(world, kCreditsBg, kBgDepth);
  world.add_type<CreditsContent>(kCreditsContent, kCreditsContent.name(), kContentDepth, 0);
  world.add_type<CreditsContent>(kCreditsContentNext, kCreditsContent.name(), kContentDepth, 1);
  add_picture(world, kCreditsFront, kFrontDepth);
  add_buttons(world, kCloseButton, kCloseDepth);
}

}  // namespace frontend
