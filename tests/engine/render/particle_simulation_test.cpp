/*
 * Checks emission, motion, ageing and appearance of particles by stepping the simulation at a
 * fixed 60 ticks per second. Settings are passed to each Step and not only to Play, so the tests
 * keep one settings object and hand it in throughout. Play starts the effect, Step advances it,
 * Stop ends emission and Clear removes what is left. Ranges are often closed to a single value to
 * make the result predictable.
 */
#include "engine/render/particle_simulation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTick = 1.0f / 60.0f;

ParticleSettings Burst(int count) {
  ParticleSettings s;
  s.burstCount = count;
  // Equal bounds give every particle the same lifetime, so the whole burst dies together.
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.duration = 0.5f;
  s.velocityMin = {-2, 1};
  s.velocityMax = {2, 3};
  return s;
}

TEST(ParticleSimulationTest, BurstEmitsAtTheOriginWithinTheVelocityRangeAndDiesAfterItsLifetime) {
  ParticleSimulation sim(7);
  const ParticleSettings s = Burst(30);
  sim.Play(s, {4, 10});
  // The burst is already there after Play, before any Step.
  ASSERT_EQ(sim.Particles().size(), 30u);
  for (const Particle& p : sim.Particles()) {
    EXPECT_EQ(p.position, Vec2(4, 10));
    EXPECT_GE(p.velocity.x, -2);
    EXPECT_LE(p.velocity.x, 2);
    EXPECT_GE(p.velocity.y, 1);
    EXPECT_LE(p.velocity.y, 3);
  }
  // After 29 ticks the particles are 0.483 s old, just under their 0.5 s. Two more ticks follow,
  // so rounding in the summed time cannot keep them alive.
  for (int i = 0; i < 29; ++i) sim.Step(s, kTick, {4, 10});  // 0.483 s
  EXPECT_EQ(sim.Particles().size(), 30u);
  sim.Step(s, kTick, {4, 10});
  sim.Step(s, kTick, {4, 10});
  EXPECT_TRUE(sim.Particles().empty());
  sim.Step(s, kTick, {4, 10});
  EXPECT_FALSE(sim.IsAlive()) << "a burst-only system stops once its duration has passed";
}

TEST(ParticleSimulationTest, GravityBendsThePathAndTheEmitterMovingLeavesParticlesBehind) {
  ParticleSettings s = Burst(1);
  s.velocityMin = s.velocityMax = {3, 0};
  s.gravity = {0, -10};
  s.lifetimeMin = s.lifetimeMax = 5;
  ParticleSimulation sim(1);
  sim.Play(s, {0, 0});
  // The emitter is now at (100, 100), but the particle was born at the origin and must go on from
  // there: 3 units per second for one second gives x = 3.
  for (int i = 0; i < 60; ++i) sim.Step(s, kTick, {100, 100});
  const Particle& p = sim.Particles().at(0);
  EXPECT_NEAR(p.position.x, 3.0f, 1e-3f);
  // Falling for one second under 10 units/s^2: about 5 units down (a little more in steps).
  EXPECT_NEAR(p.position.y, -5.0f, 0.1f);
  EXPECT_NEAR(p.velocity.y, -10.0f, 1e-3f);
}

TEST(ParticleSimulationTest, ContinuousEmissionFollowsTheRateForTheDurationOrForeverWhenLooping) {
  struct Case {
    const char* name;
    bool looping;
    float seconds;
    int expectedEmitted;
  };
  const Case cases[] = {
      {"one second at 30 per second", false, 1.0f, 30},
      {"emission stops after the duration", false, 3.0f, 30},
      {"looping keeps emitting", true, 3.0f, 90},
  };
  for (const Case& c : cases) {
    ParticleSettings s;
    s.emissionRate = 30;
    s.duration = 1;
    s.looping = c.looping;
    s.lifetimeMin = s.lifetimeMax = 100;  // nothing dies, so the count is what was emitted
    ParticleSimulation sim(3);
    sim.Play(s, {0, 0});
    // Adding a half before the cast rounds to the nearest tick, so 3 s gives 180 even if the
    // product falls slightly short.
    const int ticks = static_cast<int>(c.seconds * 60 + 0.5f);
    for (int i = 0; i < ticks; ++i) sim.Step(s, kTick, {0, 0});
    // One particle of slack allows for rounding in the emission time. Without looping, 3 s still
    // gives 30, since the duration is 1 s; with looping it gives 90.
    EXPECT_NEAR(static_cast<int>(sim.Particles().size()), c.expectedEmitted, 1) << c.name;
    EXPECT_EQ(sim.IsEmitting(), c.looping) << c.name;
  }
}

TEST(ParticleSimulationTest, StopKeepsLiveParticlesAndTheCapHoldsEmission) {
  ParticleSettings s = Burst(500);
  s.maxParticles = 64;
  s.emissionRate = 120;
  s.looping = true;
  ParticleSimulation sim(5);
  sim.Play(s, {0, 0});
  // The burst asks for 500 and is cut at the cap of 64. The next step would emit two more at 120
  // per second, but finds no room.
  EXPECT_EQ(sim.Particles().size(), 64u);
  sim.Step(s, kTick, {0, 0});
  EXPECT_EQ(sim.Particles().size(), 64u);
  sim.Stop();
  EXPECT_FALSE(sim.IsEmitting());
  // Stopping leaves the live particles in place, so the system counts as alive until they are
  // gone.
  EXPECT_TRUE(sim.IsAlive());
  sim.Clear();
  EXPECT_FALSE(sim.IsAlive());
}

TEST(ParticleSimulationTest, ColourFadesAndSizeBlendsOverTheLifetime) {
  ParticleSettings s = Burst(1);
  s.startColor = Color{1, 0.84f, 0.12f, 0.8f};
  s.startSize = 0.2f;
  s.endSize = 0.6f;
  ParticleSimulation sim(9);
  sim.Play(s, {0, 0});
  // 15 ticks are 0.25 s, half the lifetime. Size is then halfway from 0.2 to 0.6, which is 0.4,
  // and alpha has dropped from 0.8 to 0.4.
  for (int i = 0; i < 15; ++i) sim.Step(s, kTick, {0, 0});  // half of 0.5 s
  const Particle& p = sim.Particles().at(0);
  EXPECT_NEAR(ParticleSimulation::SizeAt(s, p), 0.4f, 1e-3f);
  const Color c = ParticleSimulation::ColorAt(s, p);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0.84f);
  EXPECT_NEAR(c.a, 0.4f, 1e-3f);
  // Colour is worked out from the settings at the call, so this change shows without another Step.
  s.fadeOut = false;
  EXPECT_FLOAT_EQ(ParticleSimulation::ColorAt(s, p).a, 0.8f);
}

}  // namespace
}  // namespace engine
