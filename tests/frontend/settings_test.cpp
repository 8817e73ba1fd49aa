/*
 * Checks the sound, music, language and credits controls of the settings screen. A recording sink
 * stands in for the audio output, and its plays, stops and volume are compared with the globals
 * and the frames the buttons show. The two switches work differently: sound changes the master
 * volume and leaves sounds running, while music stops and restarts its track. The credits tests
 * extend the same fixture and check the layer that opens over the screen, its scrolling and its
 * closing.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "common/language.h"
#include "engine/text.h"
#include "tests/frontend/fixture.h"

namespace frontend_test {
namespace {

// What the mixer would be told.
class Mixer : public engine::AudioSink {
 public:
  // The loop flag is written into the text, so a single comparison covers both name and flag, as
  // in "snd_bgmusic looping".
  void play(std::string_view sound, bool loop) override {
    played.push_back(std::string(sound) + (loop ? " looping" : ""));
  }
  void stop(std::string_view sound) override { stopped.push_back(std::string(sound)); }
  void set_master_volume(float v) override { volume = v; }

  std::vector<std::string> played, stopped;
  float volume = 1;
};

class Settings : public FrontEnd {
 protected:
  // The base fixture and the mixer member are both constructed before this body runs, so the world
  // can be given the sink here.
  Settings() { world->set_audio(&mixer); }

  void open_settings() {
    open("rm_settings");
    // Both records are emptied, the sink's and the world's, so that tests see only what their own
    // clicks cause.
    mixer.played.clear();
    world->take_sounds_started();
  }

  Mixer mixer;
};

using Played = std::vector<std::string>;

TEST_F(Settings, SoundOffIsSilentAndSilencesAllOnAgainPlaysTheClick) {
  open_settings();
  click("snd");
  EXPECT_EQ(globals().sound_on, 0);
  EXPECT_EQ(entity("snd").frame, 1);
  EXPECT_EQ(mixer.volume, 0);
  EXPECT_EQ(mixer.played, Played{});
  // The music plays on unheard, to be heard again where it has got to.
  EXPECT_EQ(mixer.stopped, Played{});

  click("snd");
  EXPECT_EQ(globals().sound_on, 1);
  EXPECT_EQ(entity("snd").frame, 0);
  EXPECT_EQ(mixer.volume, 1);
  // The click of the switch is the only new sound. The music is not started again, since it was
  // never stopped.
  EXPECT_EQ(mixer.played, Played{"snd_button"});
  EXPECT_EQ(mixer.stopped, Played{});
}

TEST_F(Settings, SoundOffLeavesEverythingStartedButUnheard) {
  open_settings();
  click("snd");
  click("back");
  EXPECT_EQ(world->screen(), "rm_menu");
  // The click on back still reaches the sink with sound off, and only the volume of 0 keeps it
  // unheard. The click that switched sound off adds no entry.
  EXPECT_EQ(mixer.played, Played{"snd_button"});
  EXPECT_EQ(mixer.volume, 0);
}

TEST_F(Settings, TheMusicSwitchClicksEachTimeStopsTheMusicAndStartsItOnceLooping) {
  open_settings();
  click("music");
  EXPECT_EQ(globals().music_on, 0);
  EXPECT_EQ(entity("music").frame, 1);
  EXPECT_EQ(mixer.stopped, Played{"snd_bgmusic"});
  EXPECT_EQ(mixer.played, Played{"snd_button"});

  mixer.played.clear();
  click("music");
  EXPECT_EQ(globals().music_on, 1);
  EXPECT_EQ(entity("music").frame, 0);
  // Order counts in this comparison: the music starts first and the click follows.
  EXPECT_EQ(mixer.played, (Played{"snd_bgmusic looping", "snd_button"}));
  // Only played was cleared, so this one entry is still the stop from switching the music off.
  EXPECT_EQ(mixer.stopped.size(), 1u);
}

TEST_F(Settings, TheSoundSwitchNeverStartsTheMusic) {
  open_settings();
  click("music");
  click("snd");
  click("snd");
  // Sound has been switched off and on and is on again here. The next off and on must add one
  // click, from the on, and no music.
  mixer.played.clear();
  click("snd");
  click("snd");
  EXPECT_EQ(mixer.played, Played{"snd_button"});
  EXPECT_EQ(globals().music_on, 0);
}

TEST_F(Settings, BothSwitchesKeepTheirStateAcrossScreens) {
  open_settings();
  click("snd");
  click("music");
  click("back");
  click("settings");
  ASSERT_EQ(world->screen(), "rm_settings");
  EXPECT_EQ(entity("snd").frame, 1);
  EXPECT_EQ(entity("music").frame, 1);
  EXPECT_EQ(mixer.volume, 0);
  // Returning from the theme screen builds the settings anew by another route, and the frame must
  // again follow the globals.
  click("theme_changer");
  click("back_settings");
  EXPECT_EQ(entity("snd").frame, 1);
  // Switching sound back on must leave the music switch as it was, which the last line checks.
  click("snd");
  click("back");
  click("settings");
  EXPECT_EQ(entity("snd").frame, 0);
  EXPECT_EQ(entity("music").frame, 1);
}

// Opens the credits over the settings screen and remembers where the buttons beneath them stood. A
// test must call open_credits() before it uses positions, which is empty until then.
class Credits : public Settings {
 protected:
  void open_credits() {
    open_settings();
    positions.clear();
    // The places are noted before the credits open, so tests can press there later without finding
    // the covered buttons.
    for (const char* type : kCovered) {
      const engine::Entity& button = entity(type);
      positions.push_back({button.x, button.y});
    }
    click("credits");
    world->take_sounds_started();
  }

  static constexpr const char* kCovered[] = {"back", "theme_changer", "snd", "music", "credits"};
  std::vector<std::pair<double, double>> positions;
};

TEST_F(Credits, WhileOpenTheSettingsButtonsUnderItDoNotReact) {
  open_credits();
  EXPECT_EQ(world->count(frontend::kCreditsContent), 1);
  // Presses go to bare positions, with press and release in separate frames, so a button that
  // still reacted below would act.
  for (const auto& [x, y] : positions) {
    world->queue_press(x, y);
    run(1);
    world->queue_release(x, y);
    run(1);
  }
  EXPECT_EQ(world->screen(), "rm_settings");
  EXPECT_EQ(globals().sound_on, 1);
  EXPECT_EQ(globals().music_on, 1);
  EXPECT_EQ(world->count(frontend::kCreditsContent), 1);
  EXPECT_EQ(clicks_heard(), 0);
}

TEST_F(Credits, ClosingGivesAFreshSettingsScreenWithEveryButtonWorking) {
  open_credits();
  click("credits_destroy");
  EXPECT_EQ(clicks_heard(), 1);
  ASSERT_EQ(world->screen(), "rm_settings");
  for (engine::TypeName gone : {frontend::kCreditsContent, frontend::kCreditsBg,
                                frontend::kCreditsFront, frontend::kCreditsDestroy})
    EXPECT_EQ(world->count(gone), 0) << gone.name();
  for (const char* type : kCovered)
    EXPECT_NE(world->first(world->type_named(type)), nullptr) << type;
  // Finding the buttons is not enough: one is tried, and the credits must also open a second time.
  click("snd");
  EXPECT_EQ(globals().sound_on, 0);
  click("credits");
  EXPECT_EQ(world->count(frontend::kCreditsContent), 1);
}

TEST_F(Credits, ScrollUpTwoPixelsAFrameAndComeBackFromBelowOnceGone) {
  open_credits();
  const engine::Entity& content = entity("credits_content");
  // y is the centre of the picture, so y - half is its top edge and y + half its bottom edge.
  const double half = world->pictures()[content.picture].height * content.scale / 2;
  double last = content.y;
  bool wrapped = false;
  // The limit of 2000 frames, or 4000 pixels at 2 a frame, ends the loop if the content never
  // wraps.
  for (int frame = 0; frame < 2000 && !wrapped; ++frame) {
    run(1);
    // Scrolling only lowers y, so a frame in which it does not fall is the one where the content
    // came round.
    if (content.y < last) {
      EXPECT_NEAR(last - content.y, 2, 1e-9);
    } else {
      wrapped = true;
      // One frame's step of 2 pixels is allowed at each edge: the bottom had to be within 2 of
      // leaving the top, and the new top within 2 of the screen's lower edge.
      EXPECT_LE(last + half, 2) << "wrapped while still on screen";
      EXPECT_GE(content.y - half, engine::kScreenHeight - 2) << "came back on screen";
    }
    last = content.y;
  }
  ASSERT_TRUE(wrapped);
  // The frame after the wrap must move by the usual 2 pixels, with no pause or jump.
  run(1);
  EXPECT_NEAR(content.y, last - 2, 1e-9);
}

// No blank stretch between the end of the credits and their start: at every frame of more than
// a whole round, the credits cover every row of the screen.
TEST_F(Credits, FillTheScreenAtEveryFrameOfTheirLoop) {
  open_credits();
  const engine::TypeId tiles[] = {world->type_named("credits_content"),
                                  world->type_named("credits_content_next")};
  for (int frame = 0; frame < 1200; ++frame) {
    run(1);
    std::vector<std::pair<double, double>> spans;
    for (engine::TypeId tile : tiles) {
      world->each(tile, [&](const engine::Entity& e) {
        const double half = world->pictures()[e.picture].height * e.scale / 2;
        spans.emplace_back(e.y - half, e.y + half);
      });
    }
    // Sorted by top edge, the spans can be joined from row 0 downwards. A span counts only if it
    // starts inside what is covered: with 0 to 400 and 420 to 800, covered stays at 400 and the
    // gap shows.
    std::sort(spans.begin(), spans.end());
    double covered = 0;
    for (const auto& [top, bottom] : spans)
      if (top <= covered) covered = std::max(covered, bottom);
    ASSERT_GE(covered, engine::kScreenHeight) << "frame " << frame;
  }
}

// The language choice steps through every language the game speaks and back to English, each
// shown in its own frame, and the texts follow at once.
TEST_F(Settings, TheLanguageChoiceStepsThroughEveryLanguage) {
  open_settings();
  const engine::Picture& picture = world->pictures()[entity("language").picture];
  ASSERT_EQ(picture.frames, static_cast<int>(common::languages().size()));
  EXPECT_EQ(entity("language").frame, 0);
  const struct {
    const char* code;
    const char* yes;
    const char* label;
  } steps[] = {{"de", "Ja", "Deutsch"}, {"es", "Sí", "Español"}, {"en", "Yes", "English"}};
  // The choice starts at English, so three clicks pass through German and Spanish and come back
  // round to English.
  for (const auto& step : steps) {
    click("language");
    EXPECT_EQ(engine::language(), step.code);
    EXPECT_EQ(engine::tr("Yes"), step.yes);
    const int frame = entity("language").frame;
    // The label is looked up by the frame shown, so picture and language must agree whatever order
    // the frames have.
    EXPECT_EQ(picture.labels[static_cast<std::size_t>(frame)], step.label) << step.code;
  }
  EXPECT_EQ(mixer.played, (Played{"snd_button", "snd_button", "snd_button"}));
}

}  // namespace
}  // namespace frontend_test
