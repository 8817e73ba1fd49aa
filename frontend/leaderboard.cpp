#include <string>

#include "common/globals.h"
#include "engine/cached_text.h"
#include "engine/fonts.h"
#include "engine/number.h"
#include "engine/text.h"
#include "frontend/names.h"
#include "frontend/parts.h"

namespace frontend {
namespace {

constexpr engine::TypeName kScoreDetails{"score_details"};

// The menu's buttons, which the panel freezes; its `back` makes the menu anew.
constexpr engine::TypeName kMenuButtons[] = {kEndGame, kSinglePlayer, kMultiPlayer,  kSettings,
                                             kTuts,    kLeaderboards, kContinueMatch};

// Over the credits backdrop, which lies at the overlay's depth.
constexpr int kPanelDepth = kOverlayDepth - 1;

const engine::Placement kPanel[] = {{kCreditsBg, kMidX, kMidY},
                                    {kBack, 752, 32},
                                    {kLeaderboardTxt, 420, 80},
                                    {kScores, 420, 120},
                                    {kScoreDetails, 420, 120}};

// The five lines, at these heights whatever the position of `scores`.
struct Line {
  double top;
  engine::Font font;
};
constexpr Line kLines[] = {{80, engine::Font::font5},
                           {165, engine::Font::font6},
                           {250, engine::Font::font7},
                           {300, engine::Font::font7},
                           {350, engine::Font::font7}};

constexpr const char* kLevelNames[] = {"", engine::N_("Easy"), engine::N_("Medium"),
                                       engine::N_("Hard"), engine::N_("Expert")};
constexpr float kDetailsX = 640;
constexpr float kDetailsDrop = 9;  // below the line's top, as the smaller type sits lower
constexpr std::uint32_t kDetailsColour = 0xC9D4DF;

// "Expert, 2027-01-01"; either part alone where the other is missing.
std::string details_of(int level, const std::string& date) {
  const bool named = level > 0 && level < static_cast<int>(std::size(kLevelNames));
  const std::string name = named ? std::string(engine::tr(kLevelNames[level])) : "";
  if (name.empty() || date.empty()) return name + date;
  return engine::fill(engine::fill(engine::tr("{level}, {date}"), "level", name), "date", date);
}

// Each won entry's level and day, right of its line; an empty entry has none.
class ScoreDetails : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override {
    const common::Globals& g = common::globals(world());
    for (size_t i = 0; i < std::size(kLines); ++i) {
      const std::string text = details_of(g.top_five_level[i], g.top_five_date[i]);
      if (!text.empty())
        canvas.text(engine::Font::font2, text, kDetailsX,
                    static_cast<float>(kLines[i].top) + kDetailsDrop, kDetailsColour);
    }
  }
};

class Scores : public engine::Entity {
 public:
  void on_draw(engine::Canvas& canvas) override {
    const common::Globals& g = common::globals(world());
    for (size_t i = 0; i < std::size(kLines); ++i) {
      const std::string& line = shown_[i].of(g.*common::kTopFive[i], [i](engine::Fraction score) {
        return "#" + std::to_string(i + 1) + " ] " + engine::format_number(score);
      });
      canvas.text(kLines[i].font, line, kMidX, static_cast<float>(kLines[i].top), 0xFFFFFF);
    }
  }

 private:
  engine::CachedText<engine::Fraction> shown_[std::size(kLines)];
};

void open_leaderboard(engine::World& world) {
  place(world, kPanel);
  // The menu's own `back` would lie under the backdrop.
  for (engine::Entity* back : world.list(kBack)) back->depth = kPanelDepth;
  for (engine::TypeName type : kMenuButtons) world.deactivate(type);
}

// Opening it makes no sound.
const ButtonDef kLeaderboardButton[] = {{kLeaderboards, open_leaderboard, nullptr, kGrowth, false}};

}  // namespace

void register_leaderboard(engine::World& world) {
  add_buttons(world, kLeaderboardButton, kMenuDepth);
  add_picture(world, kLeaderboardTxt, kPanelDepth);
  world.add_type<Scores>(kScores, "", kPanelDepth);
  world.add_type<ScoreDetails>(kScoreDetails, "", kPanelDepth);
}

}  // namespace frontend
