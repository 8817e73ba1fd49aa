#include "common/globals.h"
#include "frontend/names.h"
#include "frontend/parts.h"

namespace frontend {
namespace {

using common::Globals;

constexpr const char* kBackgroundMusic = "snd_bgmusic";

// A switch: the global it flips (1 on, 0 off), what turning it on or off does to the sound,
// and whether turning it off is silent.
struct Switch {
  engine::TypeName type;
  int Globals::*flag;
  void (*apply)(engine::World&, bool on);
  bool silent_off;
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

constexpr Switch kSwitches[] = {
    {kSnd, &Globals::sound_on, set_sound, true},
    {kMusic, &Globals::music_on, set_music, false},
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
    value = value == 1 ? 0 : 1;
    frame = frame_for(value);
    const bool on = value == 1;
    row_->apply(world(), on);
    // After the volume, so that turning sound on is heard.
    if (on || !row_->silent_off) world().play_sound("snd_button");
  }

 private:
  int& flag() const { return common::globals(world()).*row_->flag; }
  const Switch* row_;
};

const ButtonDef kSettingsButtons[] = {
    {kSettings, nullptr, "rm_settings"},
    {kThemeChanger, nullptr, "rm_theme_changer"},
};

}  // namespace

void register_settings(engine::World& world) {
  add_buttons(world, kSettingsButtons, kMenuDepth);
  for (const Switch& row : kSwitches)
    world.add_type<SwitchButton>(row.type, row.type.name(), kMenuDepth, &row);
}

}  // namespace frontend
