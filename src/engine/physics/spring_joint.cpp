/*
 * Holds a soft Box2D distance joint between this object's body and another body or the world's
 * ground body. Changing an end rebuilds the joint, while length, frequency and damping are also
 * written into a live one. EnsureJoint returns quietly until the world, the active state and the
 * needed bodies are all there, so it can be called again at any time.
 */
#include "engine/physics/spring_joint.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

SpringJoint::~SpringJoint() {
  DestroyJoint();
}

void SpringJoint::OnEnable() {
  if (!world_) {
    world_ = &PhysicsWorld::Of(GetEngine());
    world_->Add(*this);
  }
  EnsureJoint();
}

void SpringJoint::OnDisable() {
  DestroyJoint();
}

void SpringJoint::OnDestroy() {
  DestroyJoint();
}

void SpringJoint::SetConnectedBody(Ref<RigidBody> body) {
  connected_ = body;
  DestroyJoint();
  EnsureJoint();
}

void SpringJoint::SetAnchor(Vec2 local) {
  anchor_ = local;
  DestroyJoint();
  EnsureJoint();
}

void SpringJoint::SetConnectedAnchor(Vec2 point) {
  connectedAnchor_ = point;
  DestroyJoint();
  EnsureJoint();
}

void SpringJoint::SetDistance(float metres) {
  distance_ = metres;
  // A negative value leaves a live joint at its present length and counts only when the joint is
  // next built.
  if (joint_ && metres >= 0) static_cast<b2DistanceJoint*>(joint_)->SetLength(metres);
}

void SpringJoint::SetFrequency(float hertz) {
  frequency_ = hertz;
  ApplySpring();
}

void SpringJoint::SetDampingRatio(float ratio) {
  dampingRatio_ = ratio;
  ApplySpring();
}

void SpringJoint::EnsureJoint() {
  if (joint_ || !world_ || !IsActiveAndEnabled()) return;
  RigidBody* self = GetObject().GetComponent<RigidBody>();
  if (!self || !self->Box2DBody()) return;
  b2Body* a = self->Box2DBody();
  b2Body* b = &world_->GroundBody();
  // Generation 0 means no body was chosen, so the ground stays as the other end. A chosen body
  // that has gone must not fall through to the ground, hence the separate check below.
  if (connected_.Slot().generation != 0) {
    RigidBody* other = connected_.Get();
    if (!other || !other->Box2DBody()) return;  // waits for it, or stays loose once it is gone
    b = other->Box2DBody();
  }
  b2Vec2 anchorA = a->GetWorldPoint(ToB2(anchor_));
  b2Vec2 anchorB = b == &world_->GroundBody() ? ToB2(connectedAnchor_)
                                              : b->GetWorldPoint(ToB2(connectedAnchor_));
  b2DistanceJointDef def;
  // Initialize sets the length to the gap between the anchors, so the override must follow it:
  // anchors 3 m apart give 3 with distance_ -1, but 2 with distance_ 2.
  def.Initialize(a, b, anchorA, anchorB);
  if (distance_ >= 0) def.length = distance_;
  // A spring only: no hard limits either way.
  def.minLength = 0;
  def.maxLength = b2_maxFloat;
  // Stiffness depends on the masses of both bodies: 1 kg against the ground at 4 Hz and ratio 0.3
  // gives about 632 N/m and damping of about 15.
  b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, a, b);
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  joint_ = world_->Box2DWorld().CreateJoint(&def);
}

void SpringJoint::ApplySpring() {
  if (!joint_) return;
  auto* j = static_cast<b2DistanceJoint*>(joint_);
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
  j->SetStiffness(stiffness);
  j->SetDamping(damping);
}

void SpringJoint::DestroyJoint() {
  if (!joint_ || !world_) return;
  b2Joint* j = joint_;
  // Cleared before the joint is freed, so repeated calls from OnDisable, OnDestroy and the
  // destructor return early.
  joint_ = nullptr;
  world_->Box2DWorld().DestroyJoint(j);
}

}  // namespace engine
