// CircleCollider: a circle of a given radius (metres, times the larger of the object's x and y
// scales), centred on the collider's offset.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) override;

 private:
  float radius_;
};

}  // namespace engine
