#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/world.h"

struct Mix_Chunk;

namespace platform {

// Sounds through SDL_mixer. Every sound is decoded once from the embedded files.
class MixerAudio final : public engine::AudioSink {
 public:
  // Null when there is no sound device: the game then runs silent.
  static std::unique_ptr<MixerAudio> open();
  ~MixerAudio() override;

  void play(std::string_view sound, bool loop) override;
  void stop(std::string_view sound) override;
  void set_master_volume(float volume) override;

 private:
  MixerAudio() = default;
  Mix_Chunk* chunk(std::string_view sound);

  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<std::string, int, std::less<>> channels_;  // where each sound last started
};

}  // namespace platform
