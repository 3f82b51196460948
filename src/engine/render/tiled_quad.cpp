#include "engine/render/tiled_quad.h"

#include <numbers>

#include "engine/core/transform.h"

namespace engine {

WorldQuad TiledQuad::Quad() const {
  const Transform& t = GetTransform();
  const Vec3 p = t.Position();
  const Vec3 s = t.LossyScale();
  return WorldQuad{.position = {p.x, p.y},
                   .size = {size.x, size.y},
                   .scale = {s.x, s.y},
                   .pivot = {pivot.x, pivot.y},
                   .rotation = t.Rotation() * std::numbers::pi_v<float> / 180.0f};
}

void TiledQuad::Draw(const OrthographicCamera& camera, DrawList& list) {
  if (!texture.Valid() || color.a <= 0.0f) return;
  const WorldQuad quad = Quad();
  if (!quad.Bounds().Overlaps(camera.VisibleRect())) return;
  list.AddTiledQuad(Key(), texture, quad.ToScreen(camera).Flipped(flipX, flipY), tiling.x, tiling.y,
                    color);
}

}  // namespace engine
