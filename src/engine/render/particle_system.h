// ParticleSystem: sparks, dust, bursts and gusts. Emits from its object's position into the world
// (see ParticleSimulation), advances with the game's scaled time (a paused game freezes its
// particles) and draws each particle as a small picture, or a plain square without one.
#pragma once

#include <cstddef>

#include "engine/render/particle_simulation.h"
#include "engine/render/renderable.h"
#include "engine/render/texture_handle.h"

namespace engine {

class ParticleSystem : public Renderable {
 public:
  ParticleSystem();

  ParticleSettings settings;
  TextureHandle texture;  // invalid: plain squares of the particle colour
  bool playOnStart = false;

  void Play();
  void Stop() { simulation.Stop(); }
  void Clear() { simulation.Clear(); }
  void Emit(int count);
  bool IsPlaying() const { return simulation.IsEmitting(); }
  bool IsAlive() const { return simulation.IsAlive(); }
  size_t ParticleCount() const { return simulation.Particles().size(); }
  const ParticleSimulation& Simulation() const { return simulation; }

  void Draw(const OrthographicCamera& camera, DrawList& list) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Vec2 Origin() const;
  ParticleSimulation simulation;
};

}  // namespace engine
