/*
 * Runs a game world of entities frame by frame. step takes each frame through timers, input,
 * motion, particles and drawing, and entities react in handlers called through handle. entities_
 * owns the entities in order of id, while members_ and the two drawing lists only point to them;
 * destroy therefore just marks an entity dead, and compact frees it between phases, when no loop
 * holds its pointer. A screen change is likewise first recorded, then carried out by
 * apply_screen_change. Types must be registered before the screens that place them, and a screen
 * before start names it.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace engine {

World::World(PictureTable pictures) : pictures_(std::move(pictures)) {
  // The names stand in the order of ParticleShape, so entry 0 is the flare and entry 3 the
  // explosion. A name the table lacks leaves kNoPicture in its place.
  for (std::string_view shape : {"fx_flare", "fx_snowflake", "fx_sphere", "fx_explosion"})
    particle_pictures_.push_back(pictures_.by_name(shape));
}

World::~World() = default;

// A type's id is its position in both types_ and members_, which therefore grow together. The name
// and its hash must each be new, since type_id finds types by hash and type_named by text.
TypeId World::add_type_info(TypeName type, std::string_view picture, int depth,
                            std::function<std::unique_ptr<Entity>()> make) {
  std::string name(type.name());
  if (type_ids_.count(name)) throw std::logic_error("type registered twice: " + name);
  TypeInfo info;
  info.name = name;
  info.make = std::move(make);
  info.depth = depth;
  members_.emplace_back();
  if (!picture.empty()) {
    info.picture = pictures_.by_name(picture);
    if (info.picture == kNoPicture)
      throw std::logic_error("type " + name + " names an unknown picture");
  }
  const TypeId id = static_cast<TypeId>(types_.size());
  if (!type_ids_by_hash_.emplace(type.hash(), id).second)
    throw std::logic_error("two type names share a hash: " + name);
  type_ids_.emplace(std::move(name), id);
  types_.push_back(std::move(info));
  return id;
}

TypeId World::type_id(TypeName type) const {
  const auto it = type_ids_by_hash_.find(type.hash());
  // The name is compared as well, because a name that was never registered could share its hash
  // with one that was.
  if (it == type_ids_by_hash_.end() || types_[static_cast<size_t>(it->second)].name != type.name())
    throw std::logic_error("no entity type named " + std::string(type.name()));
  return it->second;
}

TypeId World::type_named(std::string_view name) const {
  const auto it = type_ids_.find(name);
  if (it == type_ids_.end()) throw std::logic_error("no entity type named " + std::string(name));
  return it->second;
}

// A screen naming a type that does not exist fails when it is added, at start-up.
void World::add_screen(ScreenDef screen) {
  // Called only for the exception it throws on an unknown type; the id is not used.
  for (const Placement& p : screen.entities) type_id(p.type);
  // The key is a copy, since enter_screen reads the name from the stored screen. Adding a screen
  // under a known name replaces the earlier one.
  std::string name = screen.name;
  screens_[std::move(name)] = std::move(screen);
}

bool World::has_screen(std::string_view name) const {
  return screens_.find(name) != screens_.end();
}

std::vector<std::string> World::screen_names() const {
  std::vector<std::string> names;
  for (const auto& [name, screen] : screens_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

// Enters the screen directly, outside any frame: frame 0 has a drawing but no timers, input or
// motion. The first compaction frees what an earlier screen left.
void World::start(std::string_view screen) {
  frame_ = 0;
  goto_screen(screen);
  apply_screen_change();
  compact();
  draw();  // so frame 0 can be shown at once
  compact();
}

// Handlers can kill entities in each phase but the particles, so a compaction follows the others.
// If a handler ends the game halfway, the frame is still drawn and its end handler still runs;
// only the next call returns at once.
void World::step() {
  if (ended_) return;
  ++frame_;
  run_timers();
  compact();
  run_input();
  compact();
  run_motion();
  compact();
  run_particles();
  draw();
  compact();
  if (frame_end_handler_) frame_end_handler_(*this);
}

// --- entities -----------------------------------------------------------------------------

Entity& World::create(TypeName type, double x, double y) {
  const TypeId t = type_id(type);
  const TypeInfo& info = types_[static_cast<size_t>(t)];
  std::unique_ptr<Entity> made = info.make();
  Entity& e = *made;
  e.world_ = this;
  // Ids only rise and new entities go to the back, which keeps entities_ sorted for the binary
  // search in get.
  e.id_ = next_id_++;
  e.type_ = t;
  e.x = x;
  e.y = y;
  e.picture = info.picture;
  e.depth = info.depth;
  e.created_in_frame_ = frame_;
  e.presses_before_creation_ = presses_;
  entities_.push_back(std::move(made));
  joining_draw_order_.push_back({&e, nullptr, e.depth, e.id_, false});
  members_[static_cast<size_t>(t)].push_back(&e);
  // Runs last, so on_create finds the entity placed, numbered and listed. It may even destroy it:
  // the reference returned stays valid until the next compaction.
  handle([&] { e.on_create(); });
  return e;
}

void World::destroy(Entity& entity) {
  if (!entity.alive_) return;
  // Marked before the handler runs, so a destroy of the same entity from within on_destroy does
  // nothing.
  entity.alive_ = false;
  dead_waiting_ = true;
  handle([&] { entity.on_destroy(); });
}

void World::destroy_all(TypeName type) {
  // list returns a copy, so handlers may create or destroy entities without disturbing this loop.
  for (Entity* e : list(type)) destroy(*e);
}

Entity* World::get(EntityId id) const {
  const auto it = std::lower_bound(entities_.begin(), entities_.end(), id,
                                   [](const auto& e, EntityId value) { return e->id_ < value; });
  // A dead entity that still waits for compaction is already reported as missing.
  if (it == entities_.end() || (*it)->id_ != id || !(*it)->alive_) return nullptr;
  return it->get();
}

std::vector<Entity*> World::list(TypeId type) const {
  std::vector<Entity*> found;
  each(type, [&](Entity& e) { found.push_back(&e); });
  return found;
}

int World::count(TypeId type) const {
  int n = 0;
  each(type, [&](Entity&) { ++n; });
  return n;
}

Entity* World::first(TypeId type) const {
  Entity* found = nullptr;
  // The callback cannot stop the walk, so the first hit is kept and later ones are ignored.
  each(type, [&](Entity& e) {
    if (!found) found = &e;
  });
  return found;
}

Entity* World::find_at(TypeName type, double x, double y) const {
  Entity* found = nullptr;
  each(type, [&](Entity& e) {
    if (!found && e.covers(x, y)) found = &e;
  });
  return found;
}

std::vector<const Entity*> World::all_entities() const {
  std::vector<const Entity*> all;
  for (const auto& e : entities_)
    if (e->alive_) all.push_back(e.get());
  return all;
}

void World::set_active(TypeId t, bool active) {
  for (Entity* e : members_[static_cast<size_t>(t)]) {
    // Only a change from inactive to active notes the frame; activating an active entity leaves
    // the old note.
    if (active && !e->active_) e->activated_in_frame_ = frame_;
    e->active_ = active;
  }
}

std::vector<Entity*> World::snapshot() const {
  std::vector<Entity*> all;
  all.reserve(entities_.size());
  for (const auto& e : entities_)
    if (e->alive_) all.push_back(e.get());
  return all;
}

// Must not run while a loop still holds entity pointers, which is why the phases leave it to step
// and start.
void World::compact() {
  if (!dead_waiting_) return;
  dead_waiting_ = false;
  // The drawing order points at what is freed below, so it lets go first.
  std::erase_if(draw_order_, [](const Drawable& d) { return d.gone(); });
  std::erase_if(joining_draw_order_, [](const Drawable& d) { return d.gone(); });
  for (auto& members : members_) std::erase_if(members, [](Entity* e) { return !e->alive_; });
  std::erase_if(entities_, [this](const auto& e) {
    if (e->alive_) return false;
    // An entity that dies while moving stays in movers_ until it is freed here; without this the
    // count would never return to zero and run_motion would lose its early exit.
    if (e->moving()) --movers_;
    return true;
  });
}

// --- screens ------------------------------------------------------------------------------

void World::goto_screen(std::string_view name) {
  if (!has_screen(name)) throw std::logic_error("unknown screen: " + std::string(name));
  pending_screen_ = name;
  // A later request replaces an earlier one together with its follow-up, which would otherwise run
  // on the wrong screen. goto_screen_then must therefore set its own after this call.
  pending_then_ = nullptr;
  screen_change_pending_ = true;
}

void World::goto_screen_then(std::string_view name, std::function<void(World&)> then) {
  goto_screen(name);
  pending_then_ = std::move(then);
}

void World::restart_screen() { goto_screen(screen_); }

void World::apply_screen_change() {
  // Entering a screen or running the follow-up may ask for yet another screen, so this repeats
  // until no request is left. The flag is cleared first, so that such a request is not lost.
  while (screen_change_pending_ && !ended_) {
    screen_change_pending_ = false;
    // Dropped without their destruction handlers; freed once the running phase is over.
    for (auto& e : entities_) e->alive_ = false;
    dead_waiting_ = true;
    drop_particle_systems();
    particle_kinds_.clear();
    // Taken out before anything runs, because a new goto_screen overwrites pending_then_ and would
    // destroy the function while it is executing.
    const std::function<void(World&)> then = std::exchange(pending_then_, nullptr);
    enter_screen(screens_.at(pending_screen_));
    if (then) handle([&] { then(*this); });
  }
}

void World::enter_screen(const ScreenDef& screen) {
  // Set before the entities are created, so their on_create handlers already see the new screen's
  // name.
  screen_ = screen.name;
  debug("screen ", screen_);
  backdrops_[0] = screen.backdrop0.empty() ? kNoPicture : pictures_.by_name(screen.backdrop0);
  backdrops_[1] = screen.backdrop1.empty() ? kNoPicture : pictures_.by_name(screen.backdrop1);
  ++handler_depth_;  // the new screen's handlers must not switch screens mid-creation
  for (const Placement& p : screen.entities) create(p.type, p.x, p.y);
  --handler_depth_;
}

// --- the frame ----------------------------------------------------------------------------

void World::run_timers() {
  for_each_present([&](Entity* e) {
    // One bit for each running timer, so an entity without any is passed over without looking at
    // all twelve.
    if (e->running_timers_ == 0) return;
    for (int i = 0; i < kTimerCount; ++i) {
      // Checked before each timer, since the handler of the one before may have destroyed or
      // deactivated the entity or ended the game.
      if (!e->alive_ || !e->active_ || ended_) break;
      int& t = e->timers_[static_cast<size_t>(i)];
      // A timer does not count in the frame that set it: set to 3 in frame 10, it goes to 2, 1 and
      // 0 in the next three frames and fires in frame 13.
      if (t <= 0 || e->timer_set_in_frame_[static_cast<size_t>(i)] == frame_) continue;
      if (--t == 0) {
        // The timer is made idle before its handler runs, so on_timer can set the same one again
        // and have that setting kept.
        t = -1;
        e->running_timers_ &= ~(1u << i);
        handle([&] { e->on_timer(i); });
      }
    }
  });
}

void World::queue_goto(std::string screen) {
  // A request still waiting is renamed in place and keeps its turn: press, go to A, press, go to B
  // becomes press, go to B, press. The index may be left over from a queue already taken, hence
  // both tests.
  if (queued_goto_ < input_.size() && input_[queued_goto_].kind == InputKind::go) {
    input_[queued_goto_].name = std::move(screen);
    return;
  }
  queued_goto_ = input_.size();
  input_.push_back({InputKind::go, 0, 0, std::move(screen)});
}

void World::run_input() {
  if (input_.empty()) return;
  std::vector<InputEvent> events;
  // The queue is emptied before any handler runs, so what handlers add waits for the next frame,
  // apart from what dispatch_key takes back out.
  events.swap(input_);
  // Entities created by these events take part from the next phase on.
  const std::vector<Entity*> present = snapshot();
  for (const InputEvent& event : events) {
    if (ended_) return;
    if (event.kind == InputKind::go) {
      handle([&] { goto_screen(event.name); });
      continue;
    }
    if (event.kind == InputKind::key) {
      dispatch_key(event, present);
      continue;
    }
    dispatch_pointer(event, present);
  }
}

void World::dispatch_key(const InputEvent& event, const std::vector<Entity*>& present) {
  if (!key_handler_) return;
  const auto queued_before = static_cast<std::ptrdiff_t>(input_.size());
  handle([&] { key_handler_(*this, event.name); });
  // The presses the key made belong to this frame, as the key does.
  std::vector<InputEvent> made(input_.begin() + queued_before, input_.end());
  input_.erase(input_.begin() + queued_before, input_.end());
  for (const InputEvent& e : made) {
    if (ended_) return;
    if (e.kind == InputKind::press || e.kind == InputKind::release || e.kind == InputKind::move)
      dispatch_pointer(e, present);
  }
}

void World::dispatch_pointer(const InputEvent& event, const std::vector<Entity*>& present) {
  // Leaving is judged between the old and the new position, so the old one is replaced only after
  // the loop. A press or release at a new place counts as a move there first.
  if (event.x != pointer_x_ || event.y != pointer_y_) {
    for (Entity* e : present) {
      if (e->alive_ && e->active_ && e->covers(pointer_x_, pointer_y_) &&
          !e->covers(event.x, event.y))
        handle([&] { e->on_leave(); });
    }
    pointer_x_ = event.x;
    pointer_y_ = event.y;
  }
  if (event.kind == InputKind::move) return;
  if (event.kind == InputKind::press) {
    // Counted before the handlers run, so an entity created by on_press records a number that
    // already includes this press.
    ++presses_;
    last_press_frame_ = frame_;
  }
  // Every entity under the pointer gets the event, not just the topmost. Each is tested at its
  // turn, as an earlier handler may have moved, hidden or destroyed it.
  for (Entity* e : present) {
    if (!e->alive_ || !e->active_ || !e->covers(event.x, event.y)) continue;
    if (event.kind == InputKind::press)
      handle([&] { e->on_press(); });
    else
      handle([&] { e->on_release(); });
  }
}

void World::run_motion() {
  // Only an arrival runs a handler, so with nothing moving at the start nothing can start.
  if (movers_ == 0) return;
  constexpr double kScreenH = kScreenHeight;
  for_each_present([&](Entity* e) {
    if (!e->active_) return;
    if (e->sliding_) {
      const double dx = e->target_x_ - e->x, dy = e->target_y_ - e->y;
      const double distance = std::hypot(dx, dy);
      // Within one step of the target the entity lands exactly on it instead of overshooting.
      // Otherwise it goes speed_ along the line: 30 across and 40 down is a distance of 50, so
      // speed 5 moves it by 3 and 4.
      if (distance <= e->speed_) {
        e->x = e->target_x_;
        e->y = e->target_y_;
        // The slide is closed before the handler, so on_arrive can start the next one. An entity
        // that also wraps still moves and stays counted.
        e->sliding_ = false;
        if (!e->wrapping_) --movers_;
        handle([&] { e->on_arrive(); });
      } else {
        e->x += dx / distance * e->speed_;
        e->y += dy / distance * e->speed_;
      }
    }
    if (e->wrapping_) {
      const double margin =
          e->picture == kNoPicture ? 0 : pictures_[e->picture].height * std::fabs(e->scale) / 2;
      e->y += e->vspeed_;
      // The picture must be wholly outside before it reappears on the other side. At height 40 and
      // scale 1 the margin is 20, so a y of -21 becomes -21 + 520 = 499, just below the screen.
      if (e->y < -margin) e->y += kScreenH + 2 * margin;
      if (e->y > kScreenH + margin) e->y -= kScreenH + 2 * margin;
    }
  });
}

void World::run_particles() {
  for (auto& system : systems_) system->advance();
}

// The order is kept sorted from frame to frame: what was made since the last drawing merges
// in, and it is sorted again only when a depth has changed. Each notes whether it is shown as
// the drawing starts; what a draw handler changes counts from the next frame.
void World::update_draw_order() {
  // Notes whether it is shown and takes up its depth; true if the depth has changed.
  auto note = [](Drawable& d) {
    // A particle system keeps the depth it was made with, so there is nothing to note for it.
    if (!d.entity) return false;
    const Entity& e = *d.entity;
    d.shown = e.alive_ && (e.active_ || e.pictured_while_inactive);
    if (e.depth == d.depth) return false;
    d.depth = e.depth;
    return true;
  };
  bool resort = false;
  // Every entry is visited even after a change is found, because note also sets whether each one
  // is shown.
  for (Drawable& d : draw_order_) resort |= note(d);
  const auto before = [](const Drawable& a, const Drawable& b) { return a.before(b); };
  if (!joining_draw_order_.empty()) {
    // Kept as an offset, since the insertion may move the vector and invalidate iterators.
    const auto kept = static_cast<std::ptrdiff_t>(draw_order_.size());
    for (Drawable& d : joining_draw_order_) note(d);
    draw_order_.insert(draw_order_.end(), joining_draw_order_.begin(), joining_draw_order_.end());
    joining_draw_order_.clear();
    // Merging relies on the older part still being in order. If a depth in it has changed, the
    // full sort below puts old and new entries in place together.
    if (!resort) {
      std::sort(draw_order_.begin() + kept, draw_order_.end(), before);
      std::inplace_merge(draw_order_.begin(), draw_order_.begin() + kept, draw_order_.end(),
                         before);
    }
  }
  if (resort) std::sort(draw_order_.begin(), draw_order_.end(), before);
}

void World::draw() {
  canvas_.clear();
  for (PictureRef layer : backdrops_)
    if (layer != kNoPicture) canvas_.backdrop(layer);
  update_draw_order();
  // The list does not change length during this walk: what a draw handler creates goes to
  // joining_draw_order_, and what it destroys is only marked. That is why an entity's state is
  // tested again at its turn.
  for (const Drawable& d : draw_order_) {
    if (!d.shown) continue;
    if (d.system) {
      d.system->draw(canvas_, particle_kinds_, particle_pictures_);
    } else if (d.entity->alive_ && d.entity->active_) {
      handle([&] { d.entity->on_draw(canvas_); });
    } else if (d.entity->alive_ && d.entity->pictured_while_inactive) {
      d.entity->draw_self(canvas_);
    }
  }
}

// --- particles ----------------------------------------------------------------------------

int World::create_particle_system(int depth) {
  // Systems take their order from the same counter as entity ids, so the two kinds can be sorted
  // together by creation. The drawing list points to the system itself, which stays put when
  // systems_ grows.
  const ParticleSystem& made =
      *systems_.emplace_back(std::make_unique<ParticleSystem>(depth, next_id_++));
  joining_draw_order_.push_back({nullptr, &made, made.depth(), made.order(), true});
  return static_cast<int>(systems_.size()) - 1;
}

int World::create_particle_kind(const ParticleKind& kind) {
  particle_kinds_.push_back(kind);
  return static_cast<int>(particle_kinds_.size()) - 1;
}

void World::burst(int system, int kind, double x, double y, int count) {
  // Unknown handles are ignored. Handles are positions that start again at 0 after a screen
  // change, so one kept from an earlier screen may name nothing or a different system.
  if (system < 0 || system >= static_cast<int>(systems_.size())) return;
  if (kind < 0 || kind >= static_cast<int>(particle_kinds_.size())) return;
  systems_[static_cast<size_t>(system)]->burst(kind, particle_kinds_[static_cast<size_t>(kind)],
                                               static_cast<float>(x), static_cast<float>(y), count,
                                               random_);
}

// A drawing under way may still be walking the order, so the systems' places in it are emptied,
// not removed, until the next compaction.
void World::drop_particle_systems() {
  for (auto* order : {&draw_order_, &joining_draw_order_})
    for (Drawable& d : *order)
      if (d.system) {
        d.system = nullptr;
        d.shown = false;
      }
  systems_.clear();
}

// The pointer is valid only until the next screen change, which frees all systems.
const ParticleSystem* World::particle_system(int handle) const {
  if (handle < 0 || handle >= static_cast<int>(systems_.size())) return nullptr;
  return systems_[static_cast<size_t>(handle)].get();
}

// --- sound --------------------------------------------------------------------------------

void World::play_sound(std::string_view sound, bool loop) {
  // Noted even when there is no audio output, so the sounds a frame started can still be read.
  sounds_started_.push_back({std::string(sound), loop});
  if (audio_) audio_->play(sound, loop);
}

void World::stop_sound(std::string_view sound) {
  if (audio_) audio_->stop(sound);
}

void World::set_master_volume(float volume) {
  if (audio_) audio_->set_master_volume(volume);
}

std::vector<SoundStarted> World::take_sounds_started() {
  std::vector<SoundStarted> started;
  // The swap hands over the list and leaves an empty one, so each start is reported once.
  started.swap(sounds_started_);
  return started;
}

void World::write_debug(const std::string& line) const { std::cerr << line << '\n'; }

}  // namespace engine
