/*
 * Runs the Box2D world for one engine and passes its contacts on to game code. RigidBody, Collider
 * and SpringJoint components register themselves, and FixedStep walks those lists to push
 * transforms in, step Box2D and read poses back. Box2D's callbacks only append slots to pending_,
 * which DeliverContacts empties once the step is over. The lists hold weak handles, so each walk
 * checks for components that have died since the last Compact.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/state_hasher.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_dispatch.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/spring_joint.h"

namespace engine {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Hooks that keep making contacts (enabling and disabling each other's colliders) would never let
// the step end; far more than any scene makes in one step.
constexpr size_t kMaxEventsPerStep = 100000;
}  // namespace

// Gravity starts at 9.81 m/s² downwards, as y points up. The ground body keeps Box2D's default
// static type and has no fixtures, so it touches nothing.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(b2Vec2(0.0f, -9.81f)) {
  world_.SetContactListener(&listener_);
  world_.SetDestructionListener(&listener_);
  b2BodyDef ground;
  ground_ = world_.CreateBody(&ground);
}

PhysicsWorld::~PhysicsWorld() {
  // Every component has let go of its bodies by now; the world frees what is left.
  world_.SetContactListener(nullptr);
  // Members die in reverse order, listener_ before world_, so the world must not keep pointers to
  // it.
  world_.SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  return engine.System<PhysicsWorld>();
}

Vec2 PhysicsWorld::Gravity() const {
  return FromB2(world_.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 g) {
  world_.SetGravity(ToB2(g));
}

Collider* PhysicsWorld::OverlapPoint(Vec2 p) const {
  // The order is that of registration, which for a collider is its first enable. Overlapping
  // shapes therefore give the earliest registered one, not the topmost.
  for (const auto& ref : colliders_) {
    Collider* c = ref.Get();
    if (c && c->IsActiveAndEnabled() && c->OverlapPoint(p)) return c;
  }
  return nullptr;
}

void PhysicsWorld::Add(RigidBody& body) {
  bodies_.emplace_back(&body);
}

void PhysicsWorld::Add(Collider& collider) {
  colliders_.emplace_back(&collider);
}

void PhysicsWorld::Add(SpringJoint& joint) {
  joints_.emplace_back(&joint);
}

// Components do not take themselves off the lists when they die; their empty handles are dropped
// here, and the order of the rest is kept.
void PhysicsWorld::Compact() {
  std::erase_if(bodies_, [](const Ref<RigidBody>& r) { return !r; });
  std::erase_if(colliders_, [](const Ref<Collider>& r) { return !r; });
  std::erase_if(joints_, [](const Ref<SpringJoint>& r) { return !r; });
}

void PhysicsWorld::FixedStep(float dt) {
  Compact();
  // Colliders go first, so that shapes are on the right body before bodies move and joints are
  // ensured. Walking by index stays valid even if a list grows meanwhile.
  for (size_t i = 0; i < colliders_.size(); ++i) {
    if (Collider* c = colliders_[i].Get()) c->SyncBeforeStep();
  }
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (RigidBody* b = bodies_[i].Get()) b->SyncBeforeStep();
  }
  for (size_t i = 0; i < joints_.size(); ++i) {
    if (SpringJoint* j = joints_[i].Get()) j->EnsureJoint();
  }
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  std::vector<b2Body*> kinematic;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    RigidBody* b = bodies_[i].Get();
    if (!b) continue;
    b->SyncAfterStep();
    if (b->body_ && b->type_ == BodyType::Kinematic) kinematic.push_back(b->body_);
  }
  // The scan is handed the same pending_ list, so it must run before the delivery that clears it,
  // and after the bodies have their new poses.
  scan_.Run(world_, kinematic, pending_);
  DeliverContacts();
}

void PhysicsWorld::DeliverContacts() {
  if (delivering_) return;  // the running delivery picks up what hooks add
  delivering_ = true;
  size_t i = 0;
  // The size is read again each round, so events raised by hooks, such as the end caused by
  // disabling a collider, go out in this same step. With 100001 events, the last one is dropped
  // and the error logged; with exactly 100000, all are delivered.
  for (; i < pending_.size() && i < kMaxEventsPerStep; ++i) {
    ContactEvent e = pending_[i];  // hooks may append and move the buffer
    ContactDispatch::Deliver(e);
  }
  if (i < pending_.size()) {
    spdlog::error(
        "Contact hooks raised over {} contacts in one step; the rest were dropped. Check "
        "for hooks that switch colliders on and off in a loop",
        kMaxEventsPerStep);
  }
  pending_.clear();
  delivering_ = false;
}

void PhysicsWorld::HashState(StateHasher& h) const {
  // Values go in by registration order, so two runs feed the hasher the same sequence only if they
  // register bodies in the same order.
  for (const auto& ref : bodies_) {
    RigidBody* b = ref.Get();
    if (!b || !b->body_) continue;
    const b2Body& body = *b->body_;
    h.Float(body.GetPosition().x);
    h.Float(body.GetPosition().y);
    h.Float(body.GetAngle());
    h.Float(body.GetLinearVelocity().x);
    h.Float(body.GetLinearVelocity().y);
    h.Float(body.GetAngularVelocity());
    h.Bool(body.IsAwake());
  }
}

// Runs inside Box2D's step, and also outside it when a touching fixture is destroyed; those events
// wait for the next delivery. Slots are stored instead of pointers because a collider may die
// before then.
void PhysicsWorld::Listener::Record(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  auto* a = reinterpret_cast<Collider*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<Collider*>(fb->GetUserData().pointer);
  // Fixtures without a collider behind them carry zero user data and are left out.
  if (!a || !b || a == b) return;
  world_.pending_.push_back({a->Slot(), b->Slot(), begin, fa->IsSensor() || fb->IsSensor()});
}

void PhysicsWorld::Listener::BeginContact(b2Contact* contact) {
  Record(contact, true);
}

void PhysicsWorld::Listener::EndContact(b2Contact* contact) {
  Record(contact, false);
}

void PhysicsWorld::Listener::SayGoodbye(b2Joint* joint) {
  // Box2D calls this when a joint goes down with its body; without the reset the component would
  // keep a dangling pointer.
  if (auto* j = reinterpret_cast<SpringJoint*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
}

void PhysicsWorld::Listener::SayGoodbye(b2Fixture* fixture) {
  // Called for fixtures destroyed along with their body, not for those Teardown destroys one by
  // one.
  if (auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer))
    c->ForgetFixture(fixture);
}

}  // namespace engine
