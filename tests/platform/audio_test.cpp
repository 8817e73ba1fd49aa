#include "platform/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

// SDL's dummy driver stands for a sound device: the mixer is loaded on opening, and plays.
TEST(MixerAudio, WithASoundDeviceTheMixerIsLoadedAndPlays) {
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

}  // namespace
