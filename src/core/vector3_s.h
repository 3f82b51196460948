// Vector3S: a three-component vector of plain floats that can be stored, with a conversion back
// to the engine's vector and a short text form for logs.
#pragma once

#include <string>

#include "engine/core/vec3.h"

namespace handhold {

struct Vector3S {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Vector3S() = default;
  Vector3S(float x, float y, float z) : x(x), y(y), z(z) {}
  explicit Vector3S(const engine::Vec3& v) : x(v.x), y(v.y), z(v.z) {}

  engine::Vec3 AsNormalV3() const { return {x, y, z}; }
  // "{1,234.6,0.0,-2.0}": each number with one decimal place and digit grouping.
  std::string ToString() const;

  friend bool operator==(const Vector3S&, const Vector3S&) = default;
};

}  // namespace handhold
