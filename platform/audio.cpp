/*
 * Plays sounds embedded in the program through an SDL_mixer found at run time, and holds back
 * calls made before there is a device. Opening picks a driver, looks up the mixer's functions,
 * then starts SDL audio and the mixer, giving null as soon as one step fails. A looping sound goes
 * to the single music slot, other sounds to mixer channels. Earlier calls are stored as closures
 * and replayed on the device once it is handed over.
 */
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "assets/embedded.h"

namespace platform {

// The SDL_mixer calls the game makes, looked up in the library when it is loaded.
#define NUMBREL_MIXER_CALLS(CALL)                                                       \
  CALL(Mix_OpenAudio)                                                                   \
  CALL(Mix_CloseAudio)                                                                  \
  CALL(Mix_AllocateChannels)                                                            \
  CALL(Mix_Volume)                                                                      \
  CALL(Mix_LoadWAV_RW) CALL(Mix_FreeChunk) CALL(Mix_VolumeChunk) CALL(Mix_PlayChannel)  \
      CALL(Mix_HaltChannel) CALL(Mix_GetChunk) CALL(Mix_LoadMUS_RW) CALL(Mix_FreeMusic) \
          CALL(Mix_PlayMusic) CALL(Mix_HaltMusic) CALL(Mix_VolumeMusic)

struct Mixer {
#define NUMBREL_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  NUMBREL_MIXER_CALLS(NUMBREL_MIXER_POINTER)
#undef NUMBREL_MIXER_POINTER
};

namespace {

// Loaded once, and kept: the codecs it brings would not all be unloaded cleanly.
const Mixer* load_mixer() {
  static const Mixer* const loaded = []() -> const Mixer* {
    void* library = dlopen(NUMBREL_MIXER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Mixer mixer;
    bool found = true;
// One symbol that cannot be found makes the whole result null, so callers holding a Mixer need not
// test its pointers one by one.
#define NUMBREL_MIXER_LOOKUP(name)                                         \
  mixer.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  found = found && mixer.name;
    NUMBREL_MIXER_CALLS(NUMBREL_MIXER_LOOKUP)
#undef NUMBREL_MIXER_LOOKUP
    return found ? &mixer : nullptr;
  }();
  return loaded;
}

// The music sits well below the effects.
constexpr float kEffectLevel = 0.9f;
constexpr float kMusicLevel = 0.35f;

// A level outside 0 to 1 is clamped, then scaled to SDL_mixer's 0 to 128: 0.9 gives 115.2, rounded
// to 115, and 0.35 gives 44.8, rounded to 45.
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
  // PULSE_SERVER can name a server elsewhere, so it counts without a local socket. With both found
  // the list is "pipewire,pulseaudio", which SDL tries in that order.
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
  // SDL reads this hint when its audio subsystem starts, so it has to be set before
  // SDL_InitSubSystem.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, servers.c_str());
  return true;
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
  if (!choose_sound_driver()) return nullptr;
  const Mixer* mix = load_mixer();
  if (!mix) return nullptr;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (mix->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->Mix_AllocateChannels(16);
  return std::unique_ptr<MixerAudio>(new MixerAudio(*mix));
}

MixerAudio::~MixerAudio() {
  // Playback stops before the chunks and music are freed, and the mixer closes before the SDL
  // subsystem beneath it.
  mix_.Mix_HaltChannel(-1);
  mix_.Mix_HaltMusic();
  if (music_) mix_.Mix_FreeMusic(music_);
  for (auto& [name, c] : chunks_) mix_.Mix_FreeChunk(c);
  mix_.Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(std::string_view sound) {
  const auto it = chunks_.find(sound);
  if (it != chunks_.end()) return it->second;
  const std::string_view data = sound_file(sound);
  Mix_Chunk* c = nullptr;
  if (!data.empty()) {
    c = mix_.Mix_LoadWAV_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
    // The effect level sits on the chunk and the master volume on the channels; SDL_mixer
    // multiplies the two, so changing one leaves the other alone.
    if (c) mix_.Mix_VolumeChunk(c, mixer_volume(kEffectLevel));
  }
  // A missing or undecodable sound is stored as null, so it is not loaded again at each play.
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
  // With -1 the mixer picks a free channel; if all 16 are busy it returns -1 and the sound is
  // dropped.
  const int channel = mix_.Mix_PlayChannel(-1, c, 0);
  if (channel >= 0) channels_[std::string(sound)] = channel;
}

void MixerAudio::play_music(std::string_view sound) {
  mix_.Mix_HaltMusic();
  if (music_) mix_.Mix_FreeMusic(music_);
  music_ = nullptr;
  music_name_ = sound;
  const std::string_view data = sound_file(sound);
  if (data.empty()) return;
  music_ = mix_.Mix_LoadMUS_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1);
  if (!music_) return;
  mix_.Mix_VolumeMusic(mixer_volume(kMusicLevel * master_volume_));
  mix_.Mix_PlayMusic(music_, -1);
}

void MixerAudio::stop(std::string_view sound) {
  if (sound == music_name_) {
    mix_.Mix_HaltMusic();
    return;
  }
  const auto it = channels_.find(sound);
  if (it == channels_.end()) return;
  // The channel may have gone to another sound since, so it is halted only if it still holds this
  // sound's chunk.
  if (mix_.Mix_GetChunk(it->second) == chunks_[std::string(sound)])
    mix_.Mix_HaltChannel(it->second);
  channels_.erase(it);
}

void MixerAudio::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.f, 1.f);
  mix_.Mix_Volume(-1, mixer_volume(master_volume_));
  mix_.Mix_VolumeMusic(mixer_volume(kMusicLevel * master_volume_));
}

void LateAudio::play(std::string_view sound, bool loop) {
  // The name is copied because the caller's view may be gone by the time a kept call runs.
  send([name = std::string(sound), loop](engine::AudioSink& device) { device.play(name, loop); });
}

void LateAudio::stop(std::string_view sound) {
  send([name = std::string(sound)](engine::AudioSink& device) { device.stop(name); });
}

void LateAudio::set_master_volume(float volume) {
  send([volume](engine::AudioSink& device) { device.set_master_volume(volume); });
}

// Before opening, calls are kept; with a device they run at once; after opening with null they are
// dropped, so the list does not grow in a silent game.
void LateAudio::send(Call call) {
  if (device_)
    call(*device_);
  else if (!opened_)
    kept_.push_back(std::move(call));
}

void LateAudio::open(std::unique_ptr<engine::AudioSink> device) {
  opened_ = true;
  device_ = std::move(device);
  if (device_)
    for (const Call& call : kept_) call(*device_);
  kept_.clear();
}

}  // namespace platform
