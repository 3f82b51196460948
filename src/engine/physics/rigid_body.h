// RigidBody: puts its object into the physics world as a Box2D body. Dynamic bodies are moved by
// the simulation and write their pose back to the transform after each step; kinematic and static
// bodies follow their transform (moved there before each step; a kinematic body given a velocity
// also moves itself and writes back). Colliders on the same object become the body's shapes.
// Units are metres and seconds, y up; angles in degrees. By default the mass is fixed at 1 kg
// whatever the shapes' sizes; SetUseAutoMass(true) derives it from the colliders' densities.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class RigidBody : public Component {
 public:
  explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) {}
  ~RigidBody() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float Mass() const { return mass_; }
  // Fixed mass in kilograms (ignored with auto mass).
  void SetMass(float kilograms);
  void SetUseAutoMass(bool autoMass);
  void SetLinearDamping(float damping);
  void SetAngularDamping(float damping);
  void SetFixedRotation(bool fixed);
  // Sleeping saves work for resting bodies; kinematic bodies never sleep, so their triggers keep
  // reporting.
  void SetSleepingAllowed(bool allowed);
  bool IsAwake() const;
  void WakeUp();

  Vec2 Velocity() const;
  void SetVelocity(Vec2 metresPerSecond);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(float torque, ForceMode mode = ForceMode::Force);
  // The body's world position (its transform's once synced).
  Vec2 Position() const;

  // True while the body takes part in the simulation.
  bool IsSimulated() const;
  b2Body* Box2DBody() const { return body_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void SyncBeforeStep();
  void SyncAfterStep();
  // Re-attaches the object's colliders after the body came or went.
  void RebuildColliders();
  bool WarnIfNoBody(const char* what) const;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  BodyType type_;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool autoMass_ = false;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  bool fixedRotation_ = false;
  bool sleepingAllowed_ = true;
  Vec2 pendingVelocity_;
  float pendingAngularVelocity_ = 0;
  // The transform pose last written to or read from the body: a different pose means someone
  // moved the transform and the body must follow.
  Vec2 syncedPosition_;
  float syncedRotation_ = 0;
};

}  // namespace engine
