// UiMatrix: the 2D affine map from a layout rectangle's own space (origin at its pivot, in canvas
// units) to screen pixels (origin bottom-left, y up). Canvases compose them down the hierarchy.
#pragma once

#include <cmath>

#include "engine/core/vec2.h"

namespace engine {

struct UiMatrix {  // screen = [a c; b d] * local + (tx, ty)
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Direction only (no translation).
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  UiMatrix operator*(const UiMatrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  // False when the map squashes everything to a line (a scale of 0): nothing can be inside.
  bool Invertible() const { return std::abs(Determinant()) > 1e-12f; }
  // Screen to local; only meaningful when Invertible().
  Vec2 InverseApply(Vec2 p) const {
    const float det = Determinant();
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
  }
  // No rotation or shear: rectangles stay axis-aligned on screen.
  bool AxisAligned() const { return std::abs(b) < 1e-6f && std::abs(c) < 1e-6f; }

  static UiMatrix Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static UiMatrix Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Counter-clockwise, in degrees.
  static UiMatrix Rotation(float degrees) {
    if (degrees == 0) return {};
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
};

}  // namespace engine
