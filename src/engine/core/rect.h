// Rect: an axis-aligned rectangle given by its lower-left corner and its size (y up).
#pragma once

#include "engine/core/vec2.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float left, float bottom, float w, float h)
      : x(left), y(bottom), width(w), height(h) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // Edges on the minimum side are inside, on the maximum side outside, so tiled rects never
  // both claim a point.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
  }
};

}  // namespace engine
