#include "engine/render/sprite_renderer.h"

#include <numbers>

#include "engine/core/transform.h"

namespace engine {

WorldQuad SpriteRenderer::Quad() const {
  const Transform& t = GetTransform();
  const Vec3 p = t.Position();
  const Vec3 s = t.LossyScale();
  return WorldQuad{.position = {p.x, p.y},
                   .size = {size.x, size.y},
                   .scale = {s.x, s.y},
                   .pivot = {pivot.x, pivot.y},
                   .rotation = t.Rotation() * std::numbers::pi_v<float> / 180.0f};
}

void SpriteRenderer::Draw(const OrthographicCamera& camera, DrawList& list) {
  if (!sprite.Valid() || color.a <= 0.0f) return;
  const WorldQuad quad = Quad();
  if (!quad.Bounds().Overlaps(camera.VisibleRect())) return;
  list.AddQuad(Key(), sprite, quad.ToScreen(camera).Flipped(flipX, flipY), UvRect{}, color);
}

}  // namespace engine
