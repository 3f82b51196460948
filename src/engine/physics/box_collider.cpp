/*
 * Gives a collider one Box2D box, with half extents taken from size times scale, and rebuilds it
 * when the size changes.
 */
#include "engine/physics/box_collider.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/physics/box2d_convert.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider::AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) {
  // The absolute value keeps a mirrored object's extent positive: width 1 at scale -2 gives hx 1.
  float hx = std::fabs(size_.x * scale.x) / 2;
  float hy = std::fabs(size_.y * scale.y) / 2;
  if (hx < kMinExtent || hy < kMinExtent) return;
  b2PolygonShape shape;
  shape.SetAsBox(hx, hy, b2Vec2(Offset().x * scale.x, Offset().y * scale.y), 0);
  def.shape = &shape;
  AddFixture(body, def);
}

}  // namespace engine
