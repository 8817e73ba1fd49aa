#pragma once
#include "engine/entity.h"

namespace common {

// The behaviour every button shares: it grows while the mouse button is held on it, returns
// to normal size when the pointer leaves or the button is released, and acts on release,
// with a click unless it is one of the silent ones. A release over it acts even when the
// press began elsewhere; pressing and moving off does nothing.
//
// Only a press made while the button stood there counts: the release of a press that began
// before it existed (the click that brought it up) does nothing. A guarded button also ignores
// presses in its first frames, so that a double click cannot answer what was never seen.
class Button : public engine::Entity {
 public:
  explicit Button(double growth = 1.25, bool clicks = true, int guard_frames = 0)
      : growth_(growth), clicks_(clicks), guard_frames_(guard_frames) {}

  void on_press() override;
  void on_leave() override { scale = 1; }
  void on_release() override;

  // False while it is still in its guard.
  bool takes_presses() const;
  // Guards it from now on, for a button brought back where a button just pressed stood.
  void guard_from_now(int frames);

 protected:
  virtual void act() = 0;
  // A button that is not enabled ignores its release: no click, no action.
  virtual bool enabled() const { return true; }

 private:
  bool latest_press_counts() const;

  double growth_;
  bool clicks_;
  int guard_frames_;
};

}  // namespace common
