#pragma once
#include "engine/entity.h"

namespace common {

// The behaviour every button shares: it grows while the mouse button is held on it, returns
// to normal size when the pointer leaves or the button is released, and acts on release,
// with a click unless it is one of the silent ones. A release over it acts even when the
// press began elsewhere; pressing and moving off does nothing.
class Button : public engine::Entity {
 public:
  explicit Button(double growth = 1.25, bool clicks = true) : growth_(growth), clicks_(clicks) {}

  void on_press() override { scale = growth_; }
  void on_leave() override { scale = 1; }
  void on_release() override;

 protected:
  virtual void act() = 0;
  // A button that is not enabled ignores its release: no click, no action.
  virtual bool enabled() const { return true; }

 private:
  double growth_;
  bool clicks_;
};

}  // namespace common
