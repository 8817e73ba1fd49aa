#pragma once
#include <vector>

#include "engine/canvas.h"
#include "engine/random.h"
#include "engine/types.h"

namespace engine {

enum class ParticleShape { flare, snowflake, sphere, explosion };

// The settings of one kind of particle. Sizes are fractions of the shape's natural size,
// angles in degrees, speed in pixels a frame, life in frames.
struct ParticleKind {
  ParticleShape shape = ParticleShape::sphere;
  Rgb color = 0xFFFFFF;
  float size_min = 1, size_max = 1;
  float speed = 0;
  float direction_min = 0, direction_max = 0;
  float orientation_min = 0, orientation_max = 0;
  int life_min = 1, life_max = 1;
  float alpha_start = 1, alpha_end = 1;
};

struct Particle {
  int kind = 0;
  float x = 0, y = 0, dx = 0, dy = 0;
  float size = 1, orientation = 0;
  int age = 0, life = 1;
};

// Particles of one drawing depth: bursts add them, every frame moves and ages them.
class ParticleSystem {
 public:
  ParticleSystem(int depth, EntityId order) : depth_(depth), order_(order) {}

  int depth() const { return depth_; }
  EntityId order() const { return order_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void burst(int kind_handle, const ParticleKind& kind, float x, float y, int count,
             Random& random);
  // One frame: every particle moves and ages; those past their life go.
  void advance();
  void draw(Canvas& canvas, const std::vector<ParticleKind>& kinds,
            const std::vector<PictureRef>& shape_pictures) const;

 private:
  int depth_;
  EntityId order_;  // drawn among entities of equal depth by creation order
  std::vector<Particle> particles_;
};

}  // namespace engine
