#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/embedded.h"

namespace platform {
namespace {

// The music sits well below the effects.
float level_of(std::string_view sound) { return sound == "snd_bgmusic" ? 0.35f : 0.9f; }

// Without sound hardware ALSA fills the terminal with complaints; sound servers may still
// be there, so only those are tried.
void skip_alsa_without_hardware() {
  if (std::getenv("SDL_AUDIODRIVER") || access("/dev/snd", F_OK) == 0) return;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  skip_alsa_without_hardware();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(std::string_view sound) {
  const auto it = chunks_.find(sound);
  if (it != chunks_.end()) return it->second;
  const std::string_view data = assets::file("sound/" + std::string(sound) + ".wav");
  Mix_Chunk* c = nullptr;
  if (!data.empty()) {
    c = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (c) Mix_VolumeChunk(c, static_cast<int>(std::lround(level_of(sound) * MIX_MAX_VOLUME)));
  }
  chunks_.emplace(std::string(sound), c);
  return c;
}

void MixerAudio::play(std::string_view sound, bool loop) {
  Mix_Chunk* c = chunk(sound);
  if (!c) return;
  const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel >= 0) channels_[std::string(sound)] = channel;
}

void MixerAudio::stop(std::string_view sound) {
  const auto it = channels_.find(sound);
  if (it == channels_.end()) return;
  if (Mix_GetChunk(it->second) == chunks_[std::string(sound)]) Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void MixerAudio::set_master_volume(float volume) {
  Mix_Volume(-1, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

}  // namespace platform
