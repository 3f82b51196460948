/*
 * Builds a collider from a list of corners, cutting long outlines into pieces that Box2D accepts.
 * Too few corners give a warning and no shape; pieces without area are left out silently.
 */
#include "engine/physics/polygon_collider.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"

namespace engine {

namespace {
// Box2D falls back to a unit box for outlines with no area; refuse them instead.
bool HasArea(const std::vector<b2Vec2>& p) {
  // Each cross product is twice the area of a triangle at the first corner; the largest must
  // exceed 1e-6, so corners all on one line fail.
  float best = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    for (size_t j = i + 1; j < p.size(); ++j) {
      best = std::max(best, std::fabs(b2Cross(p[i] - p[0], p[j] - p[0])));
    }
  }
  return best > Collider::kMinExtent * Collider::kMinExtent;
}
}  // namespace

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Rebuild();
}

void PolygonCollider::AddShapes(b2Body& body, b2FixtureDef& def, Vec2 scale) {
  std::vector<b2Vec2> pts;
  pts.reserve(points_.size());
  // The offset is added before scaling, so it grows and mirrors with the object.
  for (Vec2 p : points_)
    pts.emplace_back((p.x + Offset().x) * scale.x, (p.y + Offset().y) * scale.y);
  if (pts.size() < 3) {
    spdlog::warn("PolygonCollider on '{}' has {} points; give it at least 3", GetObject().Name(),
                 pts.size());
    return;
  }
  // A fan from the first corner, each piece at most Box2D's 8 corners.
  for (size_t first = 1; first + 1 < pts.size(); first += b2_maxPolygonVertices - 2) {
    std::vector<b2Vec2> piece{pts[0]};
    for (size_t i = first; i < pts.size() && piece.size() < b2_maxPolygonVertices; ++i) {
      piece.push_back(pts[i]);
    }
    if (piece.size() < 3 || !HasArea(piece)) continue;
    b2PolygonShape shape;
    shape.Set(piece.data(), static_cast<int32>(piece.size()));
    def.shape = &shape;
    AddFixture(body, def);
  }
}

}  // namespace engine
