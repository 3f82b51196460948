// SpringJoint: a spring between this object's RigidBody and another's (or a fixed point in the
// world), like the loose eyes tied to a face. It pulls the two anchors towards the rest distance
// with the given frequency and damping ratio; it never goes rigid. The joint is made at the first
// physics step after both bodies exist and goes when either body goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class RigidBody;

class SpringJoint : public Component {
 public:
  SpringJoint() = default;
  ~SpringJoint() override;

  // The other body; empty ties the spring to connectedAnchor in world space.
  void SetConnectedBody(Ref<RigidBody> body);
  Ref<RigidBody> ConnectedBody() const { return connected_; }
  // Where the spring holds this body, in its local space.
  void SetAnchor(Vec2 local);
  // Where it holds the other body (its local space), or the world point without one.
  void SetConnectedAnchor(Vec2 point);
  // Rest distance; a negative value takes the anchors' distance when the joint is made.
  void SetDistance(float metres);
  float Distance() const { return distance_; }
  void SetFrequency(float hertz);
  void SetDampingRatio(float ratio);
  bool IsConnected() const { return joint_ != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  void EnsureJoint();
  void DestroyJoint();
  void ApplySpring();

  PhysicsWorld* world_ = nullptr;
  b2Joint* joint_ = nullptr;
  Ref<RigidBody> connected_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  float distance_ = -1;
  float frequency_ = 4;
  float dampingRatio_ = 0.3f;
};

}  // namespace engine
