#include <algorithm>
#include <string>
#include <vector>

#include "common/globals.h"
#include "common/language.h"
#include "engine/text.h"
#include "frontend/kept.h"
#include "frontend/names.h"
#include "frontend/parts.h"
#include "match/results.h"

namespace frontend {
namespace {

using common::Globals;

constexpr const char* kBackgroundMusic = "snd_bgmusic";

// A switch: the global it flips (1 on, 0 off), what turning it on or off does, whether turning
// it off is silent, and the question that turning it off asks first instead.
struct Switch {
  engine::TypeName type;
  int Globals::*flag;
  void (*apply)(engine::World&, bool on);
  bool silent_off;
  void (*ask_before_off)(engine::World&) = nullptr;
};

// Off silences the whole mix, the music included, without stopping anything: on again, the
// music goes on where it has got to.
void set_sound(engine::World& world, bool on) { world.set_master_volume(on ? 1.f : 0.f); }

void set_music(engine::World& world, bool on) {
  if (on)
    world.play_sound(kBackgroundMusic, true);
  else
    world.stop_sound(kBackgroundMusic);
}

// On, the end of the frame writes what is kept; off is Yes to the question.
void keep_or_forget(engine::World& world, bool on) {
  if (!on) forget_kept(world);
}

const engine::Placement kForgetQuestion[] = {{match::kWhite, kMidX, kMidY},
                                             {kConfirmationForget, kMidX, 175},
                                             {kYesForget, kMidX, 225},
                                             {kNoForget, kMidX, 275}};

void ask_to_forget(engine::World& world) {
  for (engine::TypeName type : kSettingsScreenButtons) world.deactivate(type);
  place(world, kForgetQuestion);
}

void forget(engine::World& world) {
  common::globals(world).remember = 0;
  keep_or_forget(world, false);
}

constexpr Switch kSwitches[] = {
    {kSnd, &Globals::sound_on, set_sound, true},
    {kMusic, &Globals::music_on, set_music, false},
    // On the theme changer; what it changes is read as each frame is drawn.
    {kClearContrast, &Globals::clear_contrast, nullptr, false},
    {kRemember, &Globals::remember, keep_or_forget, false, ask_to_forget},
};

// Frame 0 shows on, frame 1 off.
int frame_for(int flag) { return flag == 0 ? 1 : 0; }

class SwitchButton : public common::Button {
 public:
  explicit SwitchButton(const Switch* row) : Button(kGrowth, false), row_(row) {}
  void on_create() override { frame = frame_for(flag()); }

 protected:
  void act() override {
    int& value = flag();
    if (value == 1 && row_->ask_before_off) {
      world().play_sound("snd_button");
      return row_->ask_before_off(world());
    }
    value = value == 1 ? 0 : 1;
    frame = frame_for(value);
    const bool on = value == 1;
    if (row_->apply) row_->apply(world(), on);
    // After the volume, so that turning sound on is heard.
    if (on || !row_->silent_off) world().play_sound("snd_button");
  }

 private:
  int& flag() const { return common::globals(world()).*row_->flag; }
  const Switch* row_;
};

// Steps through the languages the game speaks, each shown by its own name (the picture's frame
// is the language's place in common::languages()).
class LanguageButton : public common::Button {
 public:
  LanguageButton() : Button(kGrowth, false) {}
  void on_create() override { frame = place_of(engine::language()); }

 protected:
  void act() override {
    const std::vector<std::string> codes = common::languages();
    frame = (frame + 1) % static_cast<int>(codes.size());
    const std::string& code = codes[static_cast<std::size_t>(frame)];
    common::use_language(code);
    common::globals(world()).language_choice = code;
    world().play_sound("snd_button");
  }

 private:
  static int place_of(const std::string& code) {
    const std::vector<std::string> codes = common::languages();
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
  }
};

const ButtonDef kSettingsButtons[] = {
    {kSettings, nullptr, "rm_settings"},
    {kThemeChanger, nullptr, "rm_theme_changer"},
};

// Either answer gives a fresh settings screen, with the switch as it now stands.
const ButtonDef kForgetAnswers[] = {
    {.type = kYesForget,
     .action = forget,
     .screen = "rm_settings",
     .guard_frames = common::kAnswerGuardFrames},
    {.type = kNoForget, .screen = "rm_settings", .guard_frames = common::kAnswerGuardFrames},
};

}  // namespace

void register_settings(engine::World& world) {
  add_buttons(world, kSettingsButtons, kMenuDepth);
  add_buttons(world, kForgetAnswers, kOverlayDepth);
  add_picture(world, kConfirmationForget, kOverlayDepth);
  for (const Switch& row : kSwitches)
    world.add_type<SwitchButton>(row.type, row.type.name(), kMenuDepth, &row);
  world.add_type<LanguageButton>(kLanguage, kLanguage.name(), kMenuDepth);
}

}  // namespace frontend
