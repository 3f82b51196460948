// Collider: a shape of its object in the physics world. It becomes part of the RigidBody on the
// same object, or, without one, of a static body of its own that follows the object's transform.
// Shapes are in the object's local space, scaled by its world scale (they are rebuilt when the
// scale changes). A trigger reports overlaps (OnTriggerBegin/End) and pushes nothing; a solid
// collider reports OnCollisionBegin/End. Disabling the component takes the shape out of the world
// (ending its contacts). Contacts need a dynamic body on one side, or, for triggers, a kinematic
// body on one side; two static colliders never report each other.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  ~Collider() override;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float Friction() const { return friction_; }
  void SetFriction(float friction);
  float Bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);
  float Density() const { return density_; }
  void SetDensity(float density);
  // Box2D's filter: shapes meet when each one's category is in the other's mask (a shared
  // positive group always meets, a shared negative group never does).
  void SetCollisionFilter(uint16_t category, uint16_t mask, int16_t group = 0);

  // The RigidBody this collider belongs to, or nullptr for a static collider.
  RigidBody* AttachedBody() const;
  // Whether the world point lies inside the shape (false while it is out of the world).
  bool OverlapPoint(Vec2 worldPoint) const;
  // Built into the world (it may still have no shape while its scale is zero).
  bool InWorld() const { return built_; }

  // Shapes thinner than this are left out: Box2D cannot give them a mass or a normal.
  static constexpr float kMinExtent = 1e-3f;

 protected:
  Collider() = default;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Adds the collider's shapes through AddFixture: def carries every setting but the shape;
  // sizes and the offset are to be multiplied by scale (the object's world scale).
  virtual void AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) = 0;
  void AddFixture(b2Body& body, const b2FixtureDef& def);
  // Rebuilds the shapes after a setting changed.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  void Build();
  void Teardown(bool updateMass = true);
  void SyncBeforeStep();
  void ForgetFixture(b2Fixture* fixture);

  PhysicsWorld* world_ = nullptr;
  // The body the last build found on the object: every body that comes or goes rebuilds its
  // colliders, so each step reads this instead of searching the components.
  Ref<RigidBody> builtBody_;
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a RigidBody
  bool built_ = false;
  Vec2 builtScale_;
  Vec2 ownBodyPosition_;
  float ownBodyRotation_ = 0;
  bool trigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  uint16_t category_ = 0x0001;
  uint16_t mask_ = 0xFFFF;
  int16_t group_ = 0;
};

}  // namespace engine
