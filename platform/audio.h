#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

struct Mixer;

// Sounds through SDL_mixer, from the embedded files. Short sounds are decoded once and mixed
// on channels; a looping sound is the music, streamed rather than decoded whole. SDL_mixer and
// the codecs it brings are loaded only once there is a sound device to play on.
class MixerAudio final : public engine::AudioSink {
 public:
  // Null when there is no sound device: the game then runs silent.
  static std::unique_ptr<MixerAudio> open();
  ~MixerAudio() override;

  void play(std::string_view sound, bool loop) override;
  void stop(std::string_view sound) override;
  void set_master_volume(float volume) override;

 private:
  explicit MixerAudio(const Mixer& mix) : mix_(mix) {}
  Mix_Chunk* chunk(std::string_view sound);
  void play_music(std::string_view sound);

  const Mixer& mix_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<std::string, int, std::less<>> channels_;  // where each sound last started
  Mix_Music* music_ = nullptr;
  std::string music_name_;
  float master_volume_ = 1;
};

// Stands for the sound device until it is opened, which waits until the first frame is on
// screen: what is played, stopped or turned up meanwhile (frame 0 starts the music) is kept and
// done on the device, in the same order, when it opens.
class LateAudio final : public engine::AudioSink {
 public:
  void play(std::string_view sound, bool loop) override;
  void stop(std::string_view sound) override;
  void set_master_volume(float volume) override;

  // From now on sounds go to `device`; null leaves the game silent.
  void open(std::unique_ptr<engine::AudioSink> device);
  bool opened() const { return opened_; }
  bool playing() const { return device_ != nullptr; }

 private:
  using Call = std::function<void(engine::AudioSink&)>;
  void send(Call call);

  bool opened_ = false;
  std::unique_ptr<engine::AudioSink> device_;
  std::vector<Call> kept_;
};

}  // namespace platform
