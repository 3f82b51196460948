// The particle maths behind ParticleSystem, free of components so it can be tested on its own:
// bursts and continuous emission from an origin, each particle with a lifetime, a start velocity
// drawn from a range, gravity, a start colour that fades out, and a size that grows or shrinks over
// its life. Particles live in world space: they stay where they were emitted when the emitter
// moves. The random source is the caller's seed; the component seeds it unpredictably, as particles
// are cosmetic and must not touch the seeded generators the game's runs depend on.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/color.h"

namespace engine {

struct ParticleSettings {
  float lifetimeMin = 1.0f;  // seconds; each particle draws its own in [min, max]
  float lifetimeMax = 1.0f;
  Vec2 velocityMin{-1, -1};  // world units per second, each axis drawn in [min, max]
  Vec2 velocityMax{1, 1};
  Vec2 gravity{0, 0};  // world units per second squared
  Color startColor = Color::White();
  bool fadeOut = true;     // alpha falls to 0 over the lifetime
  float startSize = 0.2f;  // world units
  float endSize = 0.2f;
  int burstCount = 0;      // emitted at once by Play
  float emissionRate = 0;  // particles per second while emitting
  float duration = 1.0f;   // how long Play keeps emitting, unless looping
  bool looping = false;
  int maxParticles = 256;  // emission stops at this many live particles
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  Color color;

  float Progress() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(std::uint32_t seed) : random(seed) {}

  // Emits the burst and starts continuous emission for the settings' duration.
  void Play(const ParticleSettings& settings, Vec2 origin);
  // Stops emitting; live particles play out.
  void Stop() { emitting = false; }
  // Removes every particle and stops emitting.
  void Clear();
  void Emit(const ParticleSettings& settings, int count, Vec2 origin);
  // Ages and moves every particle by dt seconds, drops the dead, then emits what the rate owes.
  void Step(const ParticleSettings& settings, float dt, Vec2 origin);

  bool IsEmitting() const { return emitting; }
  // Emitting, or particles still on their way.
  bool IsAlive() const { return emitting || !particles.empty(); }
  const std::vector<Particle>& Particles() const { return particles; }
  // A particle's size at its age.
  static float SizeAt(const ParticleSettings& settings, const Particle& p);
  // A particle's colour at its age.
  static Color ColorAt(const ParticleSettings& settings, const Particle& p);

 private:
  float Uniform(float a, float b);

  std::minstd_rand random;
  std::vector<Particle> particles;
  bool emitting = false;
  float emittedFor = 0;  // seconds of continuous emission so far
  float owed = 0;        // fractional particles the rate owes
};

}  // namespace engine
