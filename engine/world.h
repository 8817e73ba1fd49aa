#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/entity.h"
#include "engine/names.h"
#include "engine/particles.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/type_name.h"

namespace engine {

class World;

// Program-wide state that survives screens; the game defines it, the automation reads and
// writes it by name.
class GlobalStore {
 public:
  virtual ~GlobalStore() = default;
  virtual void dump(nlohmann::json& out) const = 0;
  // False if there is no such global or the value does not fit it; values that name an entity
  // or a picture are looked up in `world`.
  virtual bool set(const World& world, std::string_view name, std::string_view value) = 0;
};

// Where sounds go: a mixer in a window, nowhere headless.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void play(std::string_view sound, bool loop) = 0;
  virtual void stop(std::string_view sound) = 0;
  virtual void set_master_volume(float volume) = 0;
};

struct Placement {
  TypeName type;
  double x = 0, y = 0;
};

// A screen is data: two backdrop layers and the entities placed on it, in creation order.
struct ScreenDef {
  std::string name;
  std::string backdrop0, backdrop1;  // picture names, empty for none
  std::vector<Placement> entities;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Entity>()> make;
  PictureRef picture = kNoPicture;
  int depth = 0;
};

struct SoundStarted {
  std::string sound;
  bool loop = false;
};

// The game's whole running state: entity types and their entities, screens, timers, motion,
// particles, sounds, the globals and the random generator. It runs the frames in the order the
// game relies on and knows nothing of windows or devices.
class World {
 public:
  explicit World(PictureTable pictures);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- set-up -------------------------------------------------------------------------
  // Registers a type; its entities start with the named picture (may be empty) and depth.
  template <class T, class... Args>
  TypeId add_type(TypeName name, std::string_view picture, int depth, Args... args) {
    return add_type_info(name, picture, depth,
                         [args...] { return std::unique_ptr<Entity>(new T(args...)); });
  }
  void add_screen(ScreenDef screen);
  void set_globals(std::unique_ptr<GlobalStore> globals) { globals_ = std::move(globals); }
  void set_audio(AudioSink* audio) { audio_ = audio; }
  void set_verbose(bool verbose) { verbose_ = verbose; }

  // Enters the start-up screen as frame 0.
  void start(std::string_view screen);
  // Runs one frame: timers, input, motion, particles, drawing.
  void step();

  // --- entities -----------------------------------------------------------------------
  Entity& create(TypeName type, double x, double y);
  template <class T>
  T& create_as(TypeName type, double x, double y) {
    return static_cast<T&>(create(type, x, y));
  }
  void destroy(Entity& entity);
  void destroy_all(TypeName type);
  Entity* get(EntityId id) const;  // alive entities only, active or not
  template <class T>
  T* get_as(EntityId id) const {
    return dynamic_cast<T*>(get(id));
  }

  // A name that no registered type has is a mistake in the game's code: it throws.
  TypeId type_id(TypeName name) const;
  // For tools and tests that name types at run time, as dumps and scripts do; throws likewise.
  TypeId type_named(std::string_view name) const;
  const TypeInfo& type_info(TypeId type) const { return types_.at(static_cast<size_t>(type)); }

  // Active entities of a type, in creation order.
  template <class Fn>
  void each(TypeName type, Fn&& fn) const {
    each(type_id(type), std::forward<Fn>(fn));
  }
  template <class Fn>
  void each(TypeId type, Fn&& fn) const {
    const std::vector<Entity*>& members = members_.at(static_cast<size_t>(type));
    // By index, and only those there at the start: handlers may create more.
    for (size_t i = 0, n = members.size(); i < n; ++i) {
      Entity* e = members[i];
      if (e->alive_ && e->active_) fn(*e);
    }
  }
  std::vector<Entity*> list(TypeName type) const { return list(type_id(type)); }
  std::vector<Entity*> list(TypeId type) const;
  int count(TypeName type) const { return count(type_id(type)); }
  int count(TypeId type) const;
  Entity* first(TypeName type) const { return first(type_id(type)); }
  Entity* first(TypeId type) const;
  Entity* find_at(TypeName type, double x, double y) const;
  template <class T>
  T* first_as(TypeName type) const {
    return dynamic_cast<T*>(first(type));
  }
  // Every alive entity, active or not, in creation order.
  std::vector<const Entity*> all_entities() const;

  void deactivate(TypeName type) { set_active(type_id(type), false); }
  void activate(TypeName type) { set_active(type_id(type), true); }
  void deactivate(TypeId type) { set_active(type, false); }
  void activate(TypeId type) { set_active(type, true); }

  // --- screens ------------------------------------------------------------------------
  // Both take effect when the running handler returns.
  void goto_screen(std::string_view name);
  // Goes to a screen as goto_screen does, then runs `then` once the screen's entities stand.
  void goto_screen_then(std::string_view name, std::function<void(World&)> then);
  void restart_screen();
  bool has_screen(std::string_view name) const;
  // Every screen's name, sorted.
  std::vector<std::string> screen_names() const;
  const std::string& screen() const { return screen_; }
  void set_backdrop(int layer, PictureRef picture) {
    backdrops_.at(static_cast<size_t>(layer)) = picture;
  }
  PictureRef backdrop(int layer) const { return backdrops_.at(static_cast<size_t>(layer)); }

  void end_program() { ended_ = true; }
  bool ended() const { return ended_; }

  // --- input (queued for the next frame) ------------------------------------------------
  enum class InputKind { press, release, move, go, key };
  struct InputEvent {
    InputKind kind;
    double x, y;
    std::string name;  // the screen of a go, the key of a key
  };
  // Turns a key into what it stands for, e.g. presses queued on the world; run in the frame
  // the key is queued for, so it sees the screen as that frame finds it.
  using KeyHandler = std::function<void(World& world, std::string_view key)>;
  void set_key_handler(KeyHandler handler) { key_handler_ = std::move(handler); }
  // Runs at the end of every frame, after its drawing.
  using FrameHandler = std::function<void(World& world)>;
  void set_frame_end_handler(FrameHandler handler) { frame_end_handler_ = std::move(handler); }
  const std::vector<InputEvent>& queued_input() const { return input_; }
  // Presses run so far, wherever they landed, and the frame of the latest.
  long presses() const { return presses_; }
  long last_press_frame() const { return last_press_frame_; }
  void queue_press(double x, double y) { input_.push_back({InputKind::press, x, y, {}}); }
  void queue_release(double x, double y) { input_.push_back({InputKind::release, x, y, {}}); }
  void queue_move(double x, double y) { input_.push_back({InputKind::move, x, y, {}}); }
  // Only the last screen change queued for a frame is entered. It takes the place of the first,
  // which already cut every later pointer event off from the screen the frame began on.
  void queue_goto(std::string screen);
  void queue_key(std::string key) { input_.push_back({InputKind::key, 0, 0, std::move(key)}); }

  // --- particles ------------------------------------------------------------------------
  int create_particle_system(int depth);
  int create_particle_kind(const ParticleKind& kind);
  void burst(int system, int kind, double x, double y, int count);
  const ParticleSystem* particle_system(int handle) const;

  // --- sound ----------------------------------------------------------------------------
  void play_sound(std::string_view sound, bool loop = false);
  void stop_sound(std::string_view sound);
  void set_master_volume(float volume);
  // The sounds started since the last call.
  std::vector<SoundStarted> take_sounds_started();

  // --- the rest ---------------------------------------------------------------------------
  const PictureTable& pictures() const { return pictures_; }
  PictureRef picture(std::string_view name) const { return pictures_.by_name(name); }
  Random& random() { return random_; }
  GlobalStore* globals() const { return globals_.get(); }
  long frame() const { return frame_; }
  const Canvas& canvas() const { return canvas_; }

  bool verbose() const { return verbose_; }
  template <class... Parts>
  void debug(const Parts&... parts) const {
    if (!verbose_) return;
    std::ostringstream line;
    (line << ... << parts);
    write_debug(line.str());
  }

 private:
  friend class Entity;

  TypeId add_type_info(TypeName name, std::string_view picture, int depth,
                       std::function<std::unique_ptr<Entity>()> make);
  // Runs one handler; a screen change it asked for happens when it returns.
  template <class Fn>
  void handle(Fn&& fn) {
    if (ended_) return;
    ++handler_depth_;
    fn();
    --handler_depth_;
    if (handler_depth_ == 0 && screen_change_pending_) apply_screen_change();
  }
  void apply_screen_change();
  void set_active(TypeId type, bool active);
  void enter_screen(const ScreenDef& screen);
  std::vector<Entity*> snapshot() const;
  // Runs fn on each entity alive as the phase starts, in creation order, without copying the
  // list: those made meanwhile join from the next phase; fn checks for those destroyed since.
  template <class Fn>
  void for_each_present(Fn&& fn) {
    for (size_t i = 0, n = entities_.size(); i < n; ++i) {
      Entity* e = entities_[i].get();
      if (e->alive_) fn(e);
    }
  }
  // An entity or a particle system (neither once the system is dropped), in drawing order.
  struct Drawable {
    Entity* entity;
    const ParticleSystem* system;
    int depth;       // the entity's depth as last sorted
    EntityId order;  // creation order, shared by entities and systems
    bool shown;
    // Greater depth first, then creation order.
    bool before(const Drawable& other) const {
      return depth != other.depth ? depth > other.depth : order < other.order;
    }
    bool gone() const { return entity ? !entity->alive_ : !system; }
  };
  void update_draw_order();
  void compact();
  void run_timers();
  void run_input();
  void dispatch_pointer(const InputEvent& event, const std::vector<Entity*>& present);
  void dispatch_key(const InputEvent& event, const std::vector<Entity*>& present);
  void run_motion();
  void run_particles();
  void drop_particle_systems();
  void draw();
  void write_debug(const std::string& line) const;

  PictureTable pictures_;
  std::vector<TypeInfo> types_;
  NameMap<TypeId> type_ids_;
  std::unordered_map<std::uint64_t, TypeId> type_ids_by_hash_;
  NameMap<ScreenDef> screens_;
  std::vector<std::unique_ptr<Entity>> entities_;  // creation order
  int movers_ = 0;  // how many of them slide or wrap, so that a still frame skips the motion
  std::vector<std::vector<Entity*>> members_;  // by type, in creation order
  EntityId next_id_ = 100001;
  std::string screen_;
  std::string pending_screen_;
  std::function<void(World&)> pending_then_;  // run on the pending screen once it is entered
  bool screen_change_pending_ = false;
  std::array<PictureRef, 2> backdrops_{kNoPicture, kNoPicture};
  std::vector<InputEvent> input_;
  std::size_t queued_goto_ = 0;  // its index in input_, if one is queued
  KeyHandler key_handler_;
  FrameHandler frame_end_handler_;
  double pointer_x_ = -1, pointer_y_ = -1;
  long presses_ = 0;
  long last_press_frame_ = -1;
  std::vector<std::unique_ptr<ParticleSystem>> systems_;
  std::vector<Drawable> draw_order_;          // sorted by Drawable::before
  std::vector<Drawable> joining_draw_order_;  // made since the last drawing, in creation order
  std::vector<ParticleKind> particle_kinds_;
  std::vector<PictureRef> particle_pictures_;
  std::vector<SoundStarted> sounds_started_;
  std::unique_ptr<GlobalStore> globals_;
  AudioSink* audio_ = nullptr;
  Random random_;
  Canvas canvas_;
  long frame_ = 0;
  bool dead_waiting_ = false;  // destroyed entities not yet freed
  int handler_depth_ = 0;
  bool ended_ = false;
  bool verbose_ = false;
};

}  // namespace engine
