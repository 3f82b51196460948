/*
 * Gives a collider one Box2D circle and rebuilds it when the radius changes.
 */
#include "engine/physics/circle_collider.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CircleCollider::AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) {
  // A Box2D circle cannot be stretched, so the larger scale wins: radius 0.5 at scale (2, -3)
  // gives 1.5.
  float r = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if (r < kMinExtent) return;
  b2CircleShape shape;
  shape.m_p.Set(Offset().x * scale.x, Offset().y * scale.y);
  shape.m_radius = r;
  def.shape = &shape;
  AddFixture(body, def);
}

}  // namespace engine
