// Transform: where a scene object sits. Local position, rotation and scale are relative to the
// parent; world values compose them as a 2D affine transform (rotation is in degrees,
// counter-clockwise, about the view axis). z is a draw-order depth: world z is the parent's world
// z plus the local z, never scaled or rotated. World values are cached and recomputed after any
// change up the hierarchy.
#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : object_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& GetObject() const { return object_; }
  // The parent's transform, or nullptr for a root.
  Transform* Parent() const;
  size_t ChildCount() const;
  Transform& GetChild(size_t index) const;
  // The child of that name, or a path of names joined by '/'; nullptr when there is none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  // Moves the object under newParent (nullptr: a root of the parent's scene). With
  // worldPositionStays the world pose is kept, else the local values are.
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 Position() const;
  void SetPosition(Vec3 worldPosition);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  // Product of the scales up the hierarchy (exact without rotated non-uniform parents).
  Vec3 LossyScale() const;
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  void SetLocalPositionAndRotation(Vec3 p, float degrees);

  // Local point to world point, and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Local direction to world direction (rotation only), and back.
  Vec2 TransformDirection(Vec2 local) const;
  Vec2 InverseTransformDirection(Vec2 world) const;
  // Local vector to world vector (rotation and scale), and back.
  Vec2 TransformVector(Vec2 local) const;
  Vec2 InverseTransformVector(Vec2 world) const;

 private:
  friend class SceneObject;

  struct Affine {  // world = [a c; b d] * local + (tx, ty)
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  };
  void MarkDirty();
  // After a move in the hierarchy, when cached world values may no longer follow the parent's.
  void MarkSubtreeDirty();
  void UpdateWorld() const;

  SceneObject& object_;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};

  mutable bool dirty_ = true;
  mutable Affine world_;
  mutable float worldZ_ = 0;
  mutable float worldRotation_ = 0;
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace engine
