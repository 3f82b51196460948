/*
 * Turns a component's settings into Box2D fixtures and keeps them in step with its object. Build
 * hangs the shapes on the object's RigidBody, or on a static body owned here, and Teardown undoes
 * either. Before a physics step, SyncBeforeStep rebuilds on a change of scale or of body, or moves
 * the static body after the transform. When Box2D destroys a body together with its fixtures,
 * ForgetFixture drops them from the list, so that Teardown does not destroy them again.
 */
#include "engine/physics/collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

Collider::~Collider() {
  // The object may be half torn down here: leave its other components alone.
  Teardown(false);
}

void Collider::OnEnable() {
  // Registers on the first enable only; a second entry would have the collider synced twice per
  // step.
  if (!world_) {
    world_ = &PhysicsWorld::Of(GetEngine());
    world_->Add(*this);
  }
  Build();
}

void Collider::OnDisable() {
  Teardown();
}

void Collider::OnDestroy() {
  Teardown();
}

RigidBody* Collider::AttachedBody() const {
  // A body asked to be destroyed still carries the shapes until its OnDestroy takes it out.
  return GetObject().GetComponent<RigidBody>();
}

void Collider::Rebuild() {
  // While disabled, the new setting is just stored; the Build in OnEnable picks it up.
  if (IsActiveAndEnabled() && world_) Build();
}

void Collider::Build() {
  Teardown();
  const Transform& t = GetTransform();
  RigidBody* rb = AttachedBody();
  builtBody_ = Ref<RigidBody>(rb);
  b2Body* body = rb ? rb->Box2DBody() : nullptr;
  if (!body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t.Position().XY());
    def.angle = t.Rotation() * kDegToRadF;
    ownBody_ = world_->Box2DWorld().CreateBody(&def);
    ownBodyPosition_ = t.Position().XY();
    ownBodyRotation_ = t.Rotation();
    body = ownBody_;
  }
  Vec3 s = t.LossyScale();
  builtScale_ = {s.x, s.y};
  b2FixtureDef def;
  def.isSensor = trigger_;
  def.friction = friction_;
  def.restitution = bounciness_;
  def.density = density_;
  def.filter.categoryBits = category_;
  def.filter.maskBits = mask_;
  def.filter.groupIndex = group_;
  // The contact and destruction listeners cast this back to a Collider to find whom a fixture
  // belongs to.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  AddShapes(*body, def, builtScale_);
  built_ = true;
  // Box2D recomputes the mass from densities as fixtures are added, so the body's own mass rule
  // must be applied again afterwards.
  if (rb) rb->ApplyMass();
}

void Collider::AddFixture(b2Body& body, const b2FixtureDef& def) {
  fixtures_.push_back(body.CreateFixture(&def));
}

void Collider::Teardown(bool updateMass) {
  if (!world_) return;
  built_ = false;
  bool hadFixtures = !fixtures_.empty();
  std::vector<b2Fixture*> fixtures = std::move(fixtures_);
  fixtures_.clear();
  for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);  // ends its contacts
  if (ownBody_) {
    world_->Box2DWorld().DestroyBody(ownBody_);
    ownBody_ = nullptr;
  } else if (hadFixtures && updateMass) {
    // Destroying a fixture makes Box2D recompute the mass too. This looks up a sibling component,
    // which is why the destructor passes false.
    if (RigidBody* rb = AttachedBody()) rb->ApplyMass();
  }
}

void Collider::ForgetFixture(b2Fixture* fixture) {
  std::erase(fixtures_, fixture);
}

void Collider::SyncBeforeStep() {
  if (!built_ || !IsActiveAndEnabled()) return;
  const Transform& t = GetTransform();
  Vec3 s = t.LossyScale();
  if (Vec2{s.x, s.y} != builtScale_) {
    Build();
    return;
  }
  // A RigidBody that appeared or went since the build takes or gives back the shapes.
  RigidBody* rb = builtBody_.Get();
  bool onOwnBody = ownBody_ != nullptr;
  // True on a mismatch: shapes sit on an own static body although the RigidBody has one, or there
  // is no own body and the RigidBody's is gone.
  if (onOwnBody == (rb && rb->Box2DBody())) {
    Build();
    return;
  }
  if (!ownBody_) return;
  Vec2 p = t.Position().XY();
  float r = t.Rotation();
  // Exact comparison is enough, because these are the very values stored at the last move; an
  // unmoved collider costs no SetTransform.
  if (p == ownBodyPosition_ && r == ownBodyRotation_) return;
  ownBody_->SetTransform(ToB2(p), r * kDegToRadF);
  ownBodyPosition_ = p;
  ownBodyRotation_ = r;
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  return std::ranges::any_of(fixtures_,
                             [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

void Collider::SetTrigger(bool trigger) {
  // Rebuilding ends the contacts Box2D holds under the old kind before new ones begin, so a
  // trigger begin is not answered by a collision end.
  trigger_ = trigger;
  Rebuild();
}

void Collider::SetOffset(Vec2 offset) {
  offset_ = offset;
  Rebuild();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  // Set in place, so that touching colliders do not get an end and a new begin as a rebuild would
  // cause.
  for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider::SetDensity(float density) {
  density_ = density;
  // Density counts only through the mass computation, which the rebuild runs again.
  Rebuild();
}

void Collider::SetCollisionFilter(uint16_t category, uint16_t mask, int16_t group) {
  category_ = category;
  mask_ = mask;
  group_ = group;
  b2Filter filter;
  filter.categoryBits = category;
  filter.maskBits = mask;
  filter.groupIndex = group;
  // Box2D checks existing contacts against the new filter at the next step, so no rebuild is
  // needed.
  for (b2Fixture* f : fixtures_) f->SetFilterData(filter);
}

}  // namespace engine
