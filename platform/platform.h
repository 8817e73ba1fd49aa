#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/world.h"
#include "platform/audio.h"
#include "platform/baked_art.h"
#include "platform/input.h"
#include "platform/window_size.h"

namespace platform {

class Window;

// Where a run shows its frames, plays its sounds and takes its player's input.
class Platform {
 public:
  virtual ~Platform() = default;
  // The sound sink, taken before the first frame so that its music is heard; null if silent.
  virtual engine::AudioSink* open_sound() = 0;
  // The sound device open_sound chose, in words.
  virtual std::string sound_device() const { return "none"; }
  // Shows the first frame; false, with the reason, if nothing can be shown.
  virtual bool open_display(const engine::World& world, std::string& error) = 0;
  // What the player did since the last frame.
  virtual WindowInput poll() = 0;
  // Shows a frame that has run, when it is due.
  virtual void present(const engine::Canvas& canvas) = 0;
  // The size and full-screen state the window is to open with, asked before open_display.
  virtual void ask_window_place(const WindowPlace& /*place*/) {}
  // The window's present size and state; none where there is no window.
  virtual std::optional<WindowPlace> window_place() const { return std::nullopt; }
};

// No window and no sound: frames run as fast as they can and nobody plays.
class HeadlessPlatform final : public Platform {
 public:
  engine::AudioSink* open_sound() override { return nullptr; }
  bool open_display(const engine::World&, std::string&) override { return true; }
  WindowInput poll() override { return {}; }
  void present(const engine::Canvas&) override {}
};

// The game's window and SDL_mixer's sound, 60 frames a second.
class SdlPlatform final : public Platform {
 public:
  // The window's icon: a frame of a picture. The pictures named in art_ahead are rasterised,
  // every frame, as soon as the first frame's are; the baked frames need not be.
  SdlPlatform(engine::FontTable fonts, std::string icon_picture, int icon_frame,
              std::vector<std::string> art_ahead, BakedArt baked);
  ~SdlPlatform() override;

  engine::AudioSink* open_sound() override;
  std::string sound_device() const override;
  bool open_display(const engine::World& world, std::string& error) override;
  WindowInput poll() override;
  void present(const engine::Canvas& canvas) override;
  void ask_window_place(const WindowPlace& place) override { asked_place_ = place; }
  std::optional<WindowPlace> window_place() const override;

 private:
  engine::FontTable fonts_;
  std::string icon_picture_;
  int icon_frame_;
  std::vector<std::string> art_ahead_;
  BakedArt baked_;
  std::optional<WindowPlace> asked_place_;
  const engine::World* world_ = nullptr;
  std::unique_ptr<Window> window_;
  // Opened at the first poll, once the first frame is shown; it goes before the window.
  LateAudio audio_;
  bool icon_set_ = false;
};

}  // namespace platform
