/*
 * Queues one textured quad for a visible sprite: its world bounds are tested against the camera's
 * view first, and mirroring is applied to the screen quad.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"

namespace engine {

WorldQuad SpriteRenderer::Quad() const {
  return WorldQuad::At(GetTransform(), size, pivot);
}

void SpriteRenderer::Draw(const OrthographicCamera& camera, DrawList& list) {
  if (!sprite.Valid() || color.a <= 0.0f) return;
  const WorldQuad quad = Quad();
  if (!quad.Bounds().Overlaps(camera.VisibleRect())) return;
  list.AddQuad(Key(), sprite, quad.ToScreen(camera).Flipped(flipX, flipY), UvRect{}, color);
}

}  // namespace engine
