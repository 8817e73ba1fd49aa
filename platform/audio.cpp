#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/embedded.h"

namespace platform {
namespace {

// The music sits well below the effects.
constexpr float kEffectLevel = 0.9f;
constexpr float kMusicLevel = 0.35f;

int mixer_volume(float level) {
  return static_cast<int>(std::lround(std::clamp(level, 0.f, 1.f) * MIX_MAX_VOLUME));
}

std::string_view sound_file(std::string_view sound) {
  return assets::file("sound/" + std::string(sound) + ".wav");
}

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The sound servers whose sockets are there, in SDL's list form; empty if none runs.
std::string running_sound_servers() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string folder = runtime ? runtime : "";
  std::string servers;
  if (!folder.empty() && exists(folder + "/pipewire-0")) servers = "pipewire";
  if (std::getenv("PULSE_SERVER") || (!folder.empty() && exists(folder + "/pulse/native")))
    servers += servers.empty() ? "pulseaudio" : ",pulseaudio";
  return servers;
}

// Without sound hardware ALSA fills the terminal with complaints, and asking for a sound
// server that is not running makes its client write into the home folder and /tmp. So only
// running servers are tried, and with none there is no sound. False when there is none.
bool choose_sound_driver() {
  if (std::getenv("SDL_AUDIODRIVER") || exists("/dev/snd")) return true;
  const std::string servers = running_sound_servers();
  if (servers.empty()) return false;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, servers.c_str());
  return true;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  if (!choose_sound_driver()) return nullptr;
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
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(std::string_view sound) {
  const auto it = chunks_.find(sound);
  if (it != chunks_.end()) return it->second;
  const std::string_view data = sound_file(sound);
  Mix_Chunk* c = nullptr;
  if (!data.empty()) {
    c = Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    if (c) Mix_VolumeChunk(c, mixer_volume(kEffectLevel));
  }
  chunks_.emplace(std::string(sound), c);
  return c;
}

void MixerAudio::play(std::string_view sound, bool loop) {
  if (loop) {
    play_music(sound);
    return;
  }
  Mix_Chunk* c = chunk(sound);
  if (!c) return;
  const int channel = Mix_PlayChannel(-1, c, 0);
  if (channel >= 0) channels_[std::string(sound)] = channel;
}

void MixerAudio::play_music(std::string_view sound) {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  music_name_ = sound;
  const std::string_view data = sound_file(sound);
  if (data.empty()) return;
  music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
  if (!music_) return;
  Mix_VolumeMusic(mixer_volume(kMusicLevel * master_volume_));
  Mix_PlayMusic(music_, -1);
}

void MixerAudio::stop(std::string_view sound) {
  if (sound == music_name_) {
    Mix_HaltMusic();
    return;
  }
  const auto it = channels_.find(sound);
  if (it == channels_.end()) return;
  if (Mix_GetChunk(it->second) == chunks_[std::string(sound)]) Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void MixerAudio::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.f, 1.f);
  Mix_Volume(-1, mixer_volume(master_volume_));
  Mix_VolumeMusic(mixer_volume(kMusicLevel * master_volume_));
}

}  // namespace platform
