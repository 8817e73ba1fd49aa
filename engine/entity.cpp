/*
 * Does the bookkeeping behind an entity's timers, motion and hit test, and gives its fields their
 * JSON form. Setters also update a summary, the running_timers_ bits or the world's movers_ count,
 * which goes stale if the state is changed without it.
 */
#include "engine/entity.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace engine {

nlohmann::json number_json(double value) {
  const double whole = std::round(value);
  // Below 9e15 a double holds every whole number exactly and the cast fits; infinities and NaN
  // fail the test and stay doubles.
  if (whole == value && std::fabs(whole) < 9e15) return static_cast<std::int64_t>(whole);
  return value;
}

void Fields::number(std::string_view name, double value) {
  out_[std::string(name)] = number_json(value);
}

void Fields::text(std::string_view name, const std::string& value) {
  out_[std::string(name)] = value;
}

nlohmann::json entity_json(EntityId id) {
  return id == kNoEntity ? nlohmann::json(nullptr) : nlohmann::json(id);
}

void Fields::entity(std::string_view name, EntityId value) {
  out_[std::string(name)] = entity_json(value);
}

const std::string& Entity::type_name() const { return world_->type_info(type_).name; }

void Entity::set_timer(int index, int frames) {
  const auto i = static_cast<size_t>(index);
  // at() throws on a bad index, which also covers the unchecked access on the next line.
  timers_.at(i) = frames > 0 ? frames : -1;
  timer_set_in_frame_[i] = world_->frame_;
  if (frames > 0)
    running_timers_ |= 1u << index;
  else
    running_timers_ &= ~(1u << index);
}

void Entity::slide_to(double target_x, double target_y, double speed) {
  // Must run before sliding_ is set, since moving() reads it. An entity already in motion adds 0,
  // so a new target in mid-slide is not counted twice.
  world_->movers_ += moving() ? 0 : 1;
  sliding_ = true;
  target_x_ = target_x;
  target_y_ = target_y;
  speed_ = speed;
}

void Entity::set_vertical_wrap_speed(double speed) {
  const bool was_moving = moving();
  vspeed_ = speed;
  wrapping_ = speed != 0;
  // Adds 1, 0 or -1: stopping the wrap of an entity that is still sliding changes nothing.
  world_->movers_ += static_cast<int>(moving()) - static_cast<int>(was_moving);
}

void Entity::destroy() { world_->destroy(*this); }

bool Entity::covers(double px, double py) const {
  if (picture == kNoPicture) return false;
  const Picture& p = world_->pictures()[picture];
  const double half_w = p.width * std::fabs(scale) / 2;
  const double half_h = p.height * std::fabs(scale) / 2;
  // Left and top edges are inside, right and bottom are not, so pictures that touch do not both
  // cover their shared edge.
  return px >= x - half_w && px < x + half_w && py >= y - half_h && py < y + half_h;
}

}  // namespace engine
