// Conversions between the engine's vectors and Box2D's, and between degrees and radians.
#pragma once

#include <box2d/b2_math.h>

#include <numbers>

#include "engine/core/vec2.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
inline constexpr float kDegToRadF = std::numbers::pi_v<float> / 180.0f;

}  // namespace engine
