// The game's platform in this process, on a virtual display: the sound device waits for the
// first frame, and the music frame 0 started is not lost meanwhile.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "baked/start_up_art.h"
#include "platform/platform.h"
#include "tests/window/in_process.h"

namespace window_testing {
namespace {

using SoundWindow = InProcessWindowTest;

TEST_F(SoundWindow, TheSoundDeviceOpensOnlyOnceTheFirstFrameIsShown) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    platform::SdlPlatform platform(common::kFonts, "board_1", 0, {}, baked::kStartUpArt);
    engine::AudioSink* sound = platform.open_sound();
    ASSERT_TRUE(sound);
    world_->set_audio(sound);
    start(1);  // starts the music
    std::string error;
    ASSERT_TRUE(platform.open_display(*world_, error)) << error;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the first frame waited for the sound device";
    platform.poll();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    world_->set_audio(nullptr);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closing gives the device back";
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace window_testing
