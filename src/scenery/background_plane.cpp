#include "scenery/background_plane.h"

#include "engine/core/scene_object.h"
#include "engine/render/tiled_quad.h"

namespace handhold {

void BackgroundPlane::Awake() {
  if (!mesh) mesh = GetObject().GetComponent<engine::TiledQuad>();
}

void BackgroundPlane::SetAppearance(const BackgroundPicture& texture, bool flip) {
  pictureName = texture.name;
  flipped = flip;
  engine::TiledQuad* quad = mesh.Get();
  if (quad == nullptr) return;
  quad->texture = texture.texture;
  // A half turn of a flat picture is a mirror both ways; the tiles stay axis-aligned, which the
  // software renderer blits far faster than turned quads.
  quad->flipX = flip;
  quad->flipY = flip;
}

}  // namespace handhold
