/*
 * Reduces a placed rectangle to one corner and two edge vectors in world units, from which both
 * the culling box and the screen quad are built. Size, scale, pivot and rotation are combined in a
 * single helper, so the two results agree on where the quad lies.
 */
#include "engine/render/world_quad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/transform.h"

namespace engine {

WorldQuad WorldQuad::At(const Transform& transform, Vec2 size, Vec2 pivot) {
  const Vec3 p = transform.Position();
  const Vec3 s = transform.LossyScale();
  return WorldQuad{.position = {p.x, p.y},
                   .size = {size.x, size.y},
                   .scale = {s.x, s.y},
                   .pivot = {pivot.x, pivot.y},
                   .rotation = transform.Rotation() * std::numbers::pi_v<float> / 180.0f};
}

namespace {
struct Frame {
  SDL_FPoint origin, right, up;  // world units
};

// The pivot is taken off along the turned edges, so it stays at `position` at any angle. A 2 by 1
// quad centred on (0, 0) and turned 90 degrees has right (0, 2), up (-1, 0) and origin (0.5, -1).
Frame WorldFrame(const WorldQuad& q) {
  const float w = q.size.x * q.scale.x;
  const float h = q.size.y * q.scale.y;
  const float c = std::cos(q.rotation);
  const float s = std::sin(q.rotation);
  const SDL_FPoint right{w * c, w * s};
  const SDL_FPoint up{-h * s, h * c};
  const SDL_FPoint origin{q.position.x - right.x * q.pivot.x - up.x * q.pivot.y,
                          q.position.y - right.y * q.pivot.x - up.y * q.pivot.y};
  return {origin, right, up};
}
}  // namespace

// Rotation or a negative scale can make any corner the extreme one, so all four are compared.
WorldRect WorldQuad::Bounds() const {
  const Frame f = WorldFrame(*this);
  const float xs[4] = {f.origin.x, f.origin.x + f.right.x, f.origin.x + f.up.x,
                       f.origin.x + f.right.x + f.up.x};
  const float ys[4] = {f.origin.y, f.origin.y + f.right.y, f.origin.y + f.up.y,
                       f.origin.y + f.right.y + f.up.y};
  return {*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
          *std::max_element(xs, xs + 4), *std::max_element(ys, ys + 4)};
}

// Edges are directions, so they are only scaled; the camera's position matters to the origin
// alone.
ScreenQuad WorldQuad::ToScreen(const OrthographicCamera& camera) const {
  const Frame f = WorldFrame(*this);
  const float ppu = camera.PixelsPerUnit();
  return {camera.WorldToScreen(f.origin),
          {f.right.x * ppu, f.right.y * ppu},
          {f.up.x * ppu, f.up.y * ppu}};
}

}  // namespace engine
