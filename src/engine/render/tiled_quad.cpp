/*
 * Queues a tiled quad when its world bounds meet the camera's view; mirroring is applied to the
 * whole screen quad, and the tiling counts are passed on separately.
 */
#include "engine/render/tiled_quad.h"

#include "engine/core/transform.h"

namespace engine {

WorldQuad TiledQuad::Quad() const {
  return WorldQuad::At(GetTransform(), size, pivot);
}

void TiledQuad::Draw(const OrthographicCamera& camera, DrawList& list) {
  if (!texture.Valid() || color.a <= 0.0f) return;
  const WorldQuad quad = Quad();
  if (!quad.Bounds().Overlaps(camera.VisibleRect())) return;
  list.AddTiledQuad(Key(), texture, quad.ToScreen(camera).Flipped(flipX, flipY), tiling.x, tiling.y,
                    color);
}

}  // namespace engine
