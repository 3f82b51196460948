#include "engine/ui/ui_draw_context.h"

#include <algorithm>

namespace engine {

void UiDrawContext::AddQuad(TextureHandle texture, const UiMatrix& m, const Rect& local, UvRect uv,
                            Color tint) {
  if (local.width <= 0 || local.height <= 0 || tint.a <= 0) return;
  Vec2 origin = m.Apply(local.Min());
  Vec2 right = m.ApplyVector({local.width, 0});
  Vec2 up = m.ApplyVector({0, local.height});
  if (clip && m.AxisAligned()) {
    if (right.x == 0 || up.y == 0) return;  // scaled flat: nothing shows
    // Cut the quad and its picture by the same fractions; mirrored maps (negative scale) keep
    // their orientation.
    const float x0 = std::min(origin.x, origin.x + right.x),
                x1 = std::max(origin.x, origin.x + right.x);
    const float y0 = std::min(origin.y, origin.y + up.y), y1 = std::max(origin.y, origin.y + up.y);
    const float cx0 = std::max(x0, clip->x), cx1 = std::min(x1, clip->XMax());
    const float cy0 = std::max(y0, clip->y), cy1 = std::min(y1, clip->YMax());
    if (cx0 >= cx1 || cy0 >= cy1) return;
    if (cx0 > x0 || cx1 < x1 || cy0 > y0 || cy1 < y1) {
      // s runs along `right` from origin, t along `up`.
      auto sOf = [&](float x) { return (x - origin.x) / right.x; };
      auto tOf = [&](float y) { return (y - origin.y) / up.y; };
      float s0 = sOf(cx0), s1 = sOf(cx1), t0 = tOf(cy0), t1 = tOf(cy1);
      if (s0 > s1) std::swap(s0, s1);
      if (t0 > t1) std::swap(t0, t1);
      const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
      // v runs downwards in the picture while t runs up.
      const UvRect cut{uv.u0 + du * s0, uv.v1 - dv * t1, uv.u0 + du * s1, uv.v1 - dv * t0};
      origin = origin + right * s0 + up * t0;
      right = right * (s1 - s0);
      up = up * (t1 - t0);
      uv = cut;
    }
  }
  const ScreenQuad quad{{origin.x, origin.y}, {right.x, right.y}, {up.x, up.y}};
  list.AddQuad(key, texture, quad, uv, tint);
}

}  // namespace engine
