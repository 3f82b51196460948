/*
 * Ties a ParticleSimulation to a scene object: the transform supplies the origin, Update advances
 * the simulation by the frame time, and Draw turns its particles into quads.
 */
#include "engine/render/particle_system.h"

#include <random>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/world_quad.h"

namespace engine {

namespace {
// Particles are cosmetic: every system gets an unpredictable seed of its own.
std::uint32_t CosmeticSeed() {
  // One device serves all systems; each call draws a fresh seed from it.
  static std::random_device device;
  return device();
}
}  // namespace

ParticleSystem::ParticleSystem() : simulation(CosmeticSeed()) {}

Vec2 ParticleSystem::Origin() const {
  return GetTransform().Position().XY();
}

void ParticleSystem::Start() {
  if (playOnStart) Play();
}

void ParticleSystem::Play() {
  simulation.Play(settings, Origin());
}

void ParticleSystem::Emit(int count) {
  simulation.Emit(settings, count, Origin());
}

void ParticleSystem::Update() {
  // The origin is read anew on each update, so emission follows a moving object.
  simulation.Step(settings, GetTime().DeltaTime(), Origin());
}

void ParticleSystem::Draw(const OrthographicCamera& camera, DrawList& list) {
  const WorldRect view = camera.VisibleRect();
  // All particles share the object's key, so they sort at its depth.
  const SortKey key = Key();
  for (const Particle& p : simulation.Particles()) {
    const float size = ParticleSimulation::SizeAt(settings, p);
    const WorldQuad quad{.position = {p.position.x, p.position.y}, .size = {size, size}};
    // Off-screen particles are only left undrawn; Update still ages them.
    if (!quad.Bounds().Overlaps(view)) continue;
    list.AddQuad(key, texture, quad.ToScreen(camera), UvRect{},
                 ParticleSimulation::ColorAt(settings, p));
  }
}

}  // namespace engine
