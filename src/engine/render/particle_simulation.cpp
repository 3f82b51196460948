/*
 * Keeps a list of live particles that Play and Emit add to and Step ages, moves and culls. Step
 * also turns the emission rate into whole particles, carrying the fraction in owed from one call
 * to the next. Size and colour are not stored per step but computed from a particle's age when
 * asked for.
 */
#include "engine/render/particle_simulation.h"

#include <algorithm>

namespace engine {

float ParticleSimulation::Uniform(float a, float b) {
  // An empty or reversed range yields a, since the distribution requires a <= b.
  if (b <= a) return a;
  return std::uniform_real_distribution<float>(a, b)(random);
}

void ParticleSimulation::Play(const ParticleSettings& settings, Vec2 origin) {
  emitting = true;
  emittedFor = 0;
  owed = 0;
  Emit(settings, settings.burstCount, origin);
}

void ParticleSimulation::Clear() {
  particles.clear();
  emitting = false;
  owed = 0;
}

void ParticleSimulation::Emit(const ParticleSettings& settings, int count, Vec2 origin) {
  // Room goes negative if maxParticles is lowered below the live count; the loop then adds
  // nothing.
  const int room = settings.maxParticles - static_cast<int>(particles.size());
  count = std::min(count, room);
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = {Uniform(settings.velocityMin.x, settings.velocityMax.x),
                  Uniform(settings.velocityMin.y, settings.velocityMax.y)};
    p.lifetime = std::max(1e-3f, Uniform(settings.lifetimeMin, settings.lifetimeMax));
    p.color = settings.startColor;
    particles.push_back(p);
  }
}

void ParticleSimulation::Step(const ParticleSettings& settings, float dt, Vec2 origin) {
  if (dt <= 0) return;
  for (Particle& p : particles) {
    p.age += dt;
    // Semi-implicit Euler: steady and cheap, and exact enough for sparks and dust.
    p.velocity += settings.gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting) return;
  float span = dt;
  if (!settings.looping) {
    // Only time left in the duration earns particles: with 0.1 s left, a 0.25 s step pays for 0.1
    // s.
    span = std::min(dt, std::max(0.0f, settings.duration - emittedFor));
  }
  emittedFor += dt;
  owed += settings.emissionRate * span;
  // At 90 per second and 1/60 s steps, owed reaches 1.5: one particle goes out and 0.5 carries
  // over, so the next step emits two. Particles refused for lack of room are not owed again.
  const int count = static_cast<int>(owed);
  owed -= static_cast<float>(count);
  Emit(settings, count, origin);
  // Ticks of 1/60 s do not add up to whole seconds exactly in floats; a duration of 1 s must
  // still end on the 60th tick.
  if (!settings.looping && emittedFor >= settings.duration * (1.0f - 1e-5f)) emitting = false;
}

float ParticleSimulation::SizeAt(const ParticleSettings& settings, const Particle& p) {
  const float t = std::clamp(p.Progress(), 0.0f, 1.0f);
  return settings.startSize + (settings.endSize - settings.startSize) * t;
}

Color ParticleSimulation::ColorAt(const ParticleSettings& settings, const Particle& p) {
  Color c = p.color;
  if (settings.fadeOut) c.a *= 1.0f - std::clamp(p.Progress(), 0.0f, 1.0f);
  return c;
}

}  // namespace engine
