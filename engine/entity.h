#pragma once
#include <array>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/number.h"
#include "engine/pictures.h"
#include "engine/types.h"

namespace engine {

class World;
using TypeId = int;

// An entity id as the automation dump writes it: kNoEntity is null.
nlohmann::json entity_json(EntityId id);
// A number as the automation dump writes it: whole values as integers, as the globals are.
nlohmann::json number_json(double value);

// Writes an entity's own named fields for the automation dump.
class Fields {
 public:
  explicit Fields(nlohmann::json& out) : out_(out) {}
  void number(std::string_view name, double value);
  void number(std::string_view name, Fraction value) { number(name, value.value()); }
  void text(std::string_view name, const std::string& value);
  void entity(std::string_view name, EntityId value);  // kNoEntity is written as null

 private:
  nlohmann::json& out_;
};

// A thing on a screen. Game types derive from it and override the handlers they have;
// the world calls them in the order of the frame.
class alignas(64) Entity {
 public:
  virtual ~Entity() = default;

  EntityId id() const { return id_; }
  TypeId type() const { return type_; }
  const std::string& type_name() const;
  World& world() const { return *world_; }
  bool active() const { return active_; }
  bool alive() const { return alive_; }
  // The frame it was created in, and how many presses the world had run by then.
  long created_in_frame() const { return created_in_frame_; }
  long presses_before_creation() const { return presses_before_creation_; }
  // The frame it was last activated in, after being deactivated; never: far in the past.
  long activated_in_frame() const { return activated_in_frame_; }

  // Countdown timers in frames: set to N during frame f, a timer fires during frame f + N.
  // N <= 0 stops it.
  void set_timer(int index, int frames);
  int timer(int index) const { return timers_[static_cast<size_t>(index)]; }

  // Straight-line motion to a point, ending exactly there with one arrival event.
  void slide_to(double target_x, double target_y, double speed);
  bool sliding() const { return sliding_; }
  // Vertical motion that wraps around the screen's top and bottom edges.
  void set_vertical_wrap_speed(double speed);
  double vertical_speed() const { return vspeed_; }

  void destroy();
  // Draws the entity's own picture; the default drawing, and a helper for draw handlers.
  void draw_self(Canvas& canvas) const {
    if (picture == kNoPicture) return;
    canvas.sprite(picture, frame, static_cast<float>(x), static_cast<float>(y),
                  static_cast<float>(scale), static_cast<float>(alpha));
  }
  // Whether (px, py) lies on the entity's picture, as scaled.
  bool covers(double px, double py) const;

  // These and the flags after them fill the object's first cache line: every phase of a frame
  // reads them for every entity, most of which do nothing else in that phase.
  double x = 0, y = 0;
  double scale = 1;
  double alpha = 1;
  PictureRef picture = kNoPicture;
  int frame = 0;
  int depth = 0;
  // Deactivated, it still shows its picture (and only that): what a dialog freezes stays in view.
  bool pictured_while_inactive = false;

  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_timer(int /*index*/) {}
  virtual void on_press() {}
  virtual void on_release() {}
  virtual void on_leave() {}
  virtual void on_arrive() {}
  virtual void on_draw(Canvas& canvas) { draw_self(canvas); }
  virtual void fields(Fields& /*out*/) const {}

 private:
  friend class World;
  bool moving() const { return sliding_ || wrapping_; }

  unsigned running_timers_ = 0;  // bit i: timer i is counting down
  bool active_ = true;
  bool alive_ = true;
  bool sliding_ = false;
  bool wrapping_ = false;  // has a vertical speed
  World* world_ = nullptr;
  EntityId id_ = kNoEntity;
  TypeId type_ = -1;
  long created_in_frame_ = 0;
  long presses_before_creation_ = 0;
  long activated_in_frame_ = std::numeric_limits<long>::min() / 2;
  std::array<int, kTimerCount> timers_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<long, kTimerCount> timer_set_in_frame_{};
  double target_x_ = 0, target_y_ = 0, speed_ = 0;
  double vspeed_ = 0;
};

}  // namespace engine
