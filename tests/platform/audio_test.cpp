#include "platform/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// SDL's dummy driver stands for a sound device: the mixer is loaded on opening, and plays.
TEST(MixerAudio, WithASoundDeviceTheMixerIsLoadedAndPlays) {
  // SDL reads the variable when audio is initialised, so it has to be set before open().
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<platform::MixerAudio> audio = platform::MixerAudio::open();
  ASSERT_TRUE(audio) << SDL_GetError();
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  audio->play("snd_button", false);
  audio->play("snd_bgmusic", true);
  audio->set_master_volume(0.5f);
  audio->stop("snd_bgmusic");
  audio->stop("snd_button");
  audio.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closing gives the device back";
  unsetenv("SDL_AUDIODRIVER");
}

// A device that writes down what it is asked to do.
class Log final : public engine::AudioSink {
 public:
  // The strings belong to the test, as LateAudio takes ownership of the sink itself.
  explicit Log(std::vector<std::string>& calls) : calls_(calls) {}
  void play(std::string_view sound, bool loop) override {
    calls_.push_back("play " + std::string(sound) + (loop ? " loop" : ""));
  }
  void stop(std::string_view sound) override { calls_.push_back("stop " + std::string(sound)); }
  void set_master_volume(float volume) override {
    // std::to_string writes six decimals, so 0.5 is logged as "volume 0.500000".
    calls_.push_back("volume " + std::to_string(volume));
  }

 private:
  std::vector<std::string>& calls_;
};

TEST(LateAudio, WhatWasPlayedBeforeTheDeviceOpenedIsDoneOnItOnceInOrderThenSoundsGoStraightOn) {
  std::vector<std::string> calls;
  platform::LateAudio audio;
  audio.play("snd_bgmusic", true);
  audio.set_master_volume(0.5f);
  audio.play("snd_button", false);
  EXPECT_FALSE(audio.opened());
  audio.open(std::make_unique<Log>(calls));
  EXPECT_TRUE(audio.opened());
  EXPECT_EQ(calls, (std::vector<std::string>{"play snd_bgmusic loop", "volume 0.500000",
                                             "play snd_button"}));
  audio.stop("snd_bgmusic");
  EXPECT_EQ(calls.size(), 4u) << "nothing kept is done twice";
  EXPECT_EQ(calls.back(), "stop snd_bgmusic");
}

}  // namespace
