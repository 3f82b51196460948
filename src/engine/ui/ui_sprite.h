// UiSprite: a picture as the interface uses it: its texture, the size it was authored at in
// canvas units (reference pixels; the texture may be rasterised larger or smaller for the
// screen), the nine-slice edges that keep rounded corners round when it is stretched, and, for
// radial fills only, its pixels.
#pragma once

#include <memory>

#include "engine/art/image.h"
#include "engine/core/vec2.h"
#include "engine/render/texture_handle.h"

namespace engine {

// Edges of a nine-slice picture in canvas units: corners keep this size, edges and the middle
// stretch.
struct UiBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  static UiBorder All(float edge) { return {edge, edge, edge, edge}; }
};

struct UiSprite {
  TextureHandle texture;
  Vec2 size{0, 0};  // authored size in canvas units; zero means the texture's pixel size
  UiBorder border;
  std::shared_ptr<const Image> pixels;  // needed only by radial fills
};

}  // namespace engine
