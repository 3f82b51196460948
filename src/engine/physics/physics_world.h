// PhysicsWorld: the engine's Box2D world (one per engine, made on first use). Each physics step it
// moves kinematic and static bodies to their transforms, steps Box2D, writes moving bodies back to
// their transforms, finds trigger overlaps that Box2D leaves out (kinematic against static or
// kinematic), and then delivers every contact Box2D reported during the step. The world must not
// change inside Box2D's step, which is why contacts wait in a buffer of collider handles.
#pragma once

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/physics/contact_event.h"
#include "engine/physics/trigger_overlap_scan.h"

namespace engine {

class Collider;
class Engine;
class RigidBody;
class SpringJoint;

class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  static PhysicsWorld& Of(Engine& engine);

  Vec2 Gravity() const;
  void SetGravity(Vec2 metresPerSecondSquared);
  // The first collider (in creation order) whose shape holds the point.
  Collider* OverlapPoint(Vec2 worldPoint) const;
  // True inside Box2D's step, where bodies and shapes must not be created or destroyed.
  bool IsLocked() const { return world_.IsLocked(); }

  void FixedStep(float dt) override;
  // Every body's pose and velocities, in creation order.
  void HashState(StateHasher& hasher) const override;

  b2World& Box2DWorld() { return world_; }
  b2Body& GroundBody() { return *ground_; }

 private:
  friend class Collider;
  friend class RigidBody;
  friend class SpringJoint;

  class Listener : public b2ContactListener, public b2DestructionListener {
   public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

   private:
    void Record(b2Contact* contact, bool begin);
    PhysicsWorld& world_;
  };

  void Add(RigidBody& body);
  void Add(Collider& collider);
  void Add(SpringJoint& joint);
  void DeliverContacts();
  void Compact();

  Engine& engine_;
  b2World world_;
  b2Body* ground_ = nullptr;
  Listener listener_{*this};
  TriggerOverlapScan scan_;
  std::vector<Ref<RigidBody>> bodies_;  // creation order: sync, scan and hash order
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<SpringJoint>> joints_;
  std::vector<ContactEvent> pending_;
  bool delivering_ = false;
};

}  // namespace engine
