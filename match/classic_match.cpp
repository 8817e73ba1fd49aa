#include "match/classic_match.h"

#include <string>

#include "board/board.h"
#include "classic/movegen.h"
#include "classic/pieces.h"
#include "classic/setup.h"
#include "classic/sides.h"
#include "common/globals.h"
#include "match/controller.h"
#include "match/dialogs.h"
#include "match/numbered_match.h"
#include "match/results.h"

namespace match {
namespace {

// The chips each side has taken, left-aligned: player 1's on the left, player 2's on the right.
constexpr Point kFirstCount{76, 268};
constexpr Point kSecondCount{700, 268};

constexpr ResultsKind kTwoPlayerClassicResults{
    kPlayAgainMultiDama, kBackMenuMultiDama, {}, "result_dama"};

constexpr engine::TypeName kTwoPlayerClassicFrozen[] = {
    classic::kBlackChip,  classic::kBlackLight, classic::kWhiteChip,
    classic::kWhiteLight, kPauseMultiDama,      kNullDama,
    kPlayerTurn2,         kPlayerTurn1,         board::kActiveChip};
constexpr engine::TypeName kTwoPlayerClassicFrozenAtEnd[] = {
    classic::kBlackChip, classic::kWhiteChip, kPauseMultiDama, kNullDama};

}  // namespace

const MatchKind kTwoPlayerClassic{
    .controller = kNullDama,
    .first = &classic::kBlack,
    .second = &classic::kWhite,
    .call_orders = classic::call_orders(),
    .set_up = classic::set_up_classic_match,
    .turn_clock = nullptr,
    .result_frames = {kFirstSideWins, kSecondSideWins, kDraw},
    .results = &kTwoPlayerClassicResults,
    .banners = {kPlayerTurn1, kPlayerTurn2},
    .banner_pictures = {"player_turn1_dama", "player_turn2_dama"},
    .end_turn = std::nullopt,
    .end_turn_at = {},
    .end_turn_frees_at_once = false,
    .frozen = kTwoPlayerClassicFrozen,
    .frozen_at_end = kTwoPlayerClassicFrozenAtEnd,
    .turn_passes = TurnPasses::after_banner,
    .before_turn = classic::compulsory_capture_scan,
    .banner_frames = {&common::Globals::chip_color1, &common::Globals::chip_color2},
};

namespace {

class ClassicMatch : public Controller {
 public:
  using Controller::Controller;
  void on_draw(engine::Canvas& canvas) override;
};

void ClassicMatch::on_draw(engine::Canvas& canvas) {
  const common::Globals& g = common::globals(world());
  auto count = [&](int value, Point at) {
    canvas.text(engine::Font::font0, std::to_string(value), static_cast<float>(at.x),
                static_cast<float>(at.y), 0xFFFFFF, engine::Align::left);
  };
  count(g.p2_chip_eaten, kFirstCount);
  count(g.p1_chip_eaten, kSecondCount);
}

}  // namespace

void register_classic_match(engine::World& world) {
  world.add_type<ClassicMatch>(kNullDama, "", 0, &kTwoPlayerClassic);
}

}  // namespace match
