// PolygonCollider: a convex polygon given by its corners in the object's local space (before the
// offset and scale). Box2D takes at most 8 corners per shape, so a longer outline is split into a
// fan of pieces from its first corner (right for any convex outline).
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<Vec2> points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}})
      : points_(std::move(points)) {}
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
