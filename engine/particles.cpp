/*
 * Spawns, moves and draws short-lived particles. A burst picks each particle's size, angles and
 * life at random from the ranges of its kind and stores only the kind's handle. Drawing looks the
 * kind up again by that handle for shape, colour and fade, so the list passed to draw must be the
 * one the handle indexes.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ParticleSystem::burst(int kind_handle, const ParticleKind& kind, float x, float y, int count,
                           Random& random) {
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.kind = kind_handle;
    p.x = x;
    p.y = y;
    p.size = static_cast<float>(random.real(kind.size_min, kind.size_max));
    const double direction =
        random.real(kind.direction_min, kind.direction_max) * std::numbers::pi / 180.0;
    p.dx = static_cast<float>(std::cos(direction) * kind.speed);
    p.dy = static_cast<float>(-std::sin(direction) * kind.speed);  // screen y grows downward
    p.orientation = static_cast<float>(random.real(kind.orientation_min, kind.orientation_max));
    p.life = random.range(kind.life_min, kind.life_max);
    particles_.push_back(p);
  }
}

void ParticleSystem::advance() {
  for (Particle& p : particles_) {
    p.x += p.dx;
    p.y += p.dy;
    ++p.age;
  }
  // Age rises before this test, so a life of 3 survives two calls and goes on the third.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw(Canvas& canvas, const std::vector<ParticleKind>& kinds,
                          const std::vector<PictureRef>& shape_pictures) const {
  for (const Particle& p : particles_) {
    const ParticleKind& kind = kinds[static_cast<size_t>(p.kind)];
    const float t = static_cast<float>(p.age) / static_cast<float>(p.life);
    // A linear fade: from 1 to 0, at age 15 of a life of 60, t is 0.25 and alpha 0.75.
    const float alpha = kind.alpha_start + (kind.alpha_end - kind.alpha_start) * t;
    canvas.sprite(shape_pictures[static_cast<size_t>(kind.shape)], 0, p.x, p.y, p.size, alpha,
                  p.orientation, kind.color);
  }
}

}  // namespace engine
