// Vec3: a position or scale with a third component. In the 2D world z is a depth used only for
// draw order; for scales it is kept so authored values survive round trips.
#pragma once

#include "engine/core/vec2.h"

namespace engine {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}
  constexpr Vec3(Vec2 v, float zValue = 0) : x(v.x), y(v.y), z(zValue) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;

  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

}  // namespace engine
