#include "engine/render/visible_trim.h"

#include <algorithm>

namespace engine {

namespace {
// Trimming that saves less than this share of the area is not worth changing the geometry for.
constexpr float kWorthwhile = 0.9f;
}  // namespace

bool TrimToVisible(DrawCommand& cmd, const TextureInfo& info) {
  if (info.opaque || info.width <= 0 || info.height <= 0) return true;
  if (info.visible.w <= 0 || info.visible.h <= 0) return false;
  // One texel of margin keeps linear filtering's fade into the transparent border as it was.
  const float vu0 = std::max(0, info.visible.x - 1) / static_cast<float>(info.width);
  const float vu1 =
      std::min(info.width, info.visible.x + info.visible.w + 1) / static_cast<float>(info.width);
  const float vv0 = std::max(0, info.visible.y - 1) / static_cast<float>(info.height);
  const float vv1 =
      std::min(info.height, info.visible.y + info.visible.h + 1) / static_cast<float>(info.height);
  UvRect& uv = cmd.uv;
  if (uv.u1 <= uv.u0 || uv.v1 <= uv.v0) return true;
  const float nu0 = std::max(uv.u0, vu0), nu1 = std::min(uv.u1, vu1);
  const float nv0 = std::max(uv.v0, vv0), nv1 = std::min(uv.v1, vv1);
  if (nu0 >= nu1 || nv0 >= nv1) return false;
  const float kept = (nu1 - nu0) * (nv1 - nv0) / ((uv.u1 - uv.u0) * (uv.v1 - uv.v0));
  if (kept > kWorthwhile) return true;
  // Corners run bottom-left, bottom-right, top-right, top-left; s goes with u, t up from v1.
  const float s0 = (nu0 - uv.u0) / (uv.u1 - uv.u0), s1 = (nu1 - uv.u0) / (uv.u1 - uv.u0);
  const float t0 = (uv.v1 - nv1) / (uv.v1 - uv.v0), t1 = (uv.v1 - nv0) / (uv.v1 - uv.v0);
  const SDL_FPoint o = cmd.corners[0];
  const SDL_FPoint r{cmd.corners[1].x - o.x, cmd.corners[1].y - o.y};
  const SDL_FPoint u{cmd.corners[3].x - o.x, cmd.corners[3].y - o.y};
  auto at = [&](float s, float t) {
    return SDL_FPoint{o.x + r.x * s + u.x * t, o.y + r.y * s + u.y * t};
  };
  cmd.corners[0] = at(s0, t0);
  cmd.corners[1] = at(s1, t0);
  cmd.corners[2] = at(s1, t1);
  cmd.corners[3] = at(s0, t1);
  uv = UvRect{nu0, nv0, nu1, nv1};
  return true;
}

}  // namespace engine
