/*
 * Owns one Box2D body for its object and keeps pose, mass and settings matched between the two.
 * Awake creates the body, enabling and disabling only switch it on and off, and OnDestroy removes
 * it; colliders are rebuilt whenever it comes or goes. Setters store their value and pass it on if
 * the body exists, so they also work before Awake. The synced pose is shared by SyncBeforeStep and
 * SyncAfterStep, which use it to tell a transform moved by game code from one moved by the
 * simulation.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
b2BodyType ToB2Type(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
}  // namespace

RigidBody::~RigidBody() {
  DestroyBody();
}

void RigidBody::Awake() {
  world_ = &PhysicsWorld::Of(GetEngine());
  world_->Add(*this);
  CreateBody();
  // Colliders enabled earlier built themselves on static bodies of their own; this moves them onto
  // the new body.
  RebuildColliders();
}

void RigidBody::OnEnable() {
  if (!body_) return;
  // Must come before the sync, which returns at once for a disabled body.
  body_->SetEnabled(true);
  SyncBeforeStep();  // it may have been moved while out of the world
}

void RigidBody::OnDisable() {
  // The body keeps its fixtures and settings while disabled, so the colliders need no rebuild.
  if (body_) body_->SetEnabled(false);
}

void RigidBody::OnDestroy() {
  DestroyBody();
  // With the body already gone, live colliders rebuild onto static bodies of their own and stay in
  // the world.
  RebuildColliders();
}

void RigidBody::CreateBody() {
  if (body_ || !world_) return;
  const Transform& t = GetTransform();
  b2BodyDef def;
  def.type = ToB2Type(type_);
  def.position = engine::ToB2(t.Position().XY());
  def.angle = t.Rotation() * kDegToRadF;
  // Velocities set before the body existed take effect here.
  def.linearVelocity = engine::ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_ * kDegToRadF;
  def.gravityScale = gravityScale_;
  def.linearDamping = linearDamping_;
  def.angularDamping = angularDamping_;
  def.fixedRotation = fixedRotation_;
  // A kinematic body is kept awake whatever the setting says; SetType and SetSleepingAllowed apply
  // the same rule.
  def.allowSleep = sleepingAllowed_ && type_ != BodyType::Kinematic;
  def.enabled = Enabled();
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->Box2DWorld().CreateBody(&def);
  // Records the starting pose, so the first SyncBeforeStep does not take it for a move.
  syncedPosition_ = t.Position().XY();
  syncedRotation_ = t.Rotation();
  ApplyMass();
}

void RigidBody::DestroyBody() {
  if (!body_ || !world_) return;
  b2Body* body = body_;
  // Cleared first, so callbacks during the destruction already see no body, and a second call, as
  // from the destructor after OnDestroy, does nothing.
  body_ = nullptr;
  // Box2D says goodbye to the colliders' fixtures and the joints on this body.
  world_->Box2DWorld().DestroyBody(body);
}

void RigidBody::RebuildColliders() {
  for (Collider* c : GetObject().GetComponents<Collider>()) {
    // Colliders about to be destroyed are skipped; rebuilding would put their shapes back into the
    // world.
    if (c->IsActiveAndEnabled() && !c->IsDestroyRequested()) c->Rebuild();
  }
}

// Sets the mass after shapes or type changed. ResetMassData computes it from the fixtures'
// densities, which is the final answer with auto mass; otherwise the fixed mass replaces it and
// the centre of mass stays where the shapes put it.
void RigidBody::ApplyMass() {
  if (!body_ || type_ != BodyType::Dynamic) return;
  body_->ResetMassData();
  if (autoMass_) return;
  b2MassData md;
  body_->GetMassData(&md);
  float r2 = b2Dot(md.center, md.center);
  if (md.mass > 0) {
    // Same shape of inertia, scaled to the fixed mass.
    float centralInertia = md.I - md.mass * r2;
    // Box2D gives and takes inertia about the body's origin, so the centre's share is taken off,
    // the rest scaled, and the share added back for the new mass. With mass 4, I 2 and the centre
    // 0.5 away, the central inertia is 1; a fixed mass of 1 gives 0.25 + 0.25 = 0.5.
    md.I = centralInertia * (mass_ / md.mass) + mass_ * r2;
  } else {
    // Without shapes of any density there is no inertia to scale; at zero, torques do not turn the
    // body.
    md.I = 0;
  }
  md.mass = mass_;
  body_->SetMassData(&md);
}

void RigidBody::SetType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(ToB2Type(type));
  body_->SetSleepingAllowed(sleepingAllowed_ && type_ != BodyType::Kinematic);
  // Box2D recomputes the mass when the type changes, so the fixed one has to be set again.
  ApplyMass();
}

void RigidBody::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void RigidBody::SetMass(float kilograms) {
  // Written as a negation so that NaN is refused as well as zero and negative values.
  if (!(kilograms > 0)) {
    spdlog::warn("RigidBody on '{}': mass {} is not positive; keeping {} kg", GetObject().Name(),
                 kilograms, mass_);
    return;
  }
  // Stored even with auto mass on, ready for when it is switched off.
  mass_ = kilograms;
  ApplyMass();
}

void RigidBody::SetUseAutoMass(bool autoMass) {
  autoMass_ = autoMass;
  ApplyMass();
}

void RigidBody::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (body_) body_->SetLinearDamping(damping);
}

void RigidBody::SetAngularDamping(float damping) {
  angularDamping_ = damping;
  if (body_) body_->SetAngularDamping(damping);
}

void RigidBody::SetFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  if (body_) body_->SetFixedRotation(fixed);
}

void RigidBody::SetSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
  if (body_) body_->SetSleepingAllowed(allowed && type_ != BodyType::Kinematic);
}

bool RigidBody::IsAwake() const {
  return body_ && body_->IsAwake();
}

void RigidBody::WakeUp() {
  if (body_) body_->SetAwake(true);
}

Vec2 RigidBody::Velocity() const {
  // Without a body, the answer is the velocity last set, not one reached by simulation.
  return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_;
}

void RigidBody::SetVelocity(Vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity(engine::ToB2(v));
}

float RigidBody::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity_ = degreesPerSecond;
  // Box2D works in radians, while this class takes and returns degrees.
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRadF);
}

// Returns true when the caller must stop. Pushes are not kept for later, unlike velocities.
bool RigidBody::WarnIfNoBody(const char* what) const {
  if (body_) return false;
  spdlog::warn(
      "{} on '{}' ignored: its RigidBody is not in the world yet; push it once the "
      "object is active",
      what, GetObject().Name());
  return true;
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
  if (WarnIfNoBody("AddForce")) return;
  // An impulse changes the velocity at once: 1 on a 1 kg body adds 1 m/s. A force acts over the
  // next step, so 1 N for 0.02 s adds 0.02 m/s. Only dynamic bodies respond, and the true argument
  // wakes a sleeping one.
  if (mode == ForceMode::Impulse) {
    body_->ApplyLinearImpulseToCenter(engine::ToB2(force), true);
  } else {
    body_->ApplyForceToCenter(engine::ToB2(force), true);
  }
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
  if (WarnIfNoBody("AddForceAtPosition")) return;
  if (mode == ForceMode::Impulse) {
    // Pushing away from the centre of mass also turns the body.
    body_->ApplyLinearImpulse(engine::ToB2(force), engine::ToB2(worldPoint), true);
  } else {
    body_->ApplyForce(engine::ToB2(force), engine::ToB2(worldPoint), true);
  }
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
  if (WarnIfNoBody("AddTorque")) return;
  if (mode == ForceMode::Impulse) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
}

Vec2 RigidBody::Position() const {
  return body_ ? FromB2(body_->GetPosition()) : GetTransform().Position().XY();
}

bool RigidBody::IsSimulated() const {
  return body_ && body_->IsEnabled();
}

void RigidBody::SyncBeforeStep() {
  if (!body_ || !body_->IsEnabled()) return;
  const Transform& t = GetTransform();
  Vec2 p = t.Position().XY();
  float r = t.Rotation();
  // The same pose as at the last sync means nobody moved the transform, so the simulated body is
  // left alone.
  if (p == syncedPosition_ && r == syncedRotation_) return;
  // This places the body directly, without sweeping through what lies between; its velocity is
  // kept.
  body_->SetTransform(engine::ToB2(p), r * kDegToRadF);
  syncedPosition_ = p;
  syncedRotation_ = r;
  // A sleeping body would otherwise hang at its new place without falling.
  if (type_ != BodyType::Static) body_->SetAwake(true);
}

void RigidBody::SyncAfterStep() {
  if (!body_ || !body_->IsEnabled() || type_ == BodyType::Static || !body_->IsAwake()) return;
  // A still kinematic body stays where its transform put it; writing back would only add rounding.
  if (type_ == BodyType::Kinematic && body_->GetLinearVelocity() == b2Vec2_zero &&
      body_->GetAngularVelocity() == 0)
    return;
  Transform& t = GetTransform();
  Vec3 p = t.Position();
  // The simulation is flat, so the object's own z is kept.
  t.SetPosition({body_->GetPosition().x, body_->GetPosition().y, p.z});
  t.SetRotation(body_->GetAngle() * kRadToDeg);
  // Read back from the transform, not the body: conversion may round, and the next SyncBeforeStep
  // would take the difference for a move by game code.
  syncedPosition_ = t.Position().XY();
  syncedRotation_ = t.Rotation();
}

}  // namespace engine
