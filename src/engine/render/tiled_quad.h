// TiledQuad: a rectangle in the world covered by a repeating picture, for terrain and background
// pieces: tiling (2, 3.5) shows the picture twice across and three and a half times up, the way a
// repeating texture would, instead of stretching it. Only tiles the camera can see are drawn.
#pragma once

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/render/texture_handle.h"
#include "engine/render/world_quad.h"

namespace engine {

class TiledQuad : public Renderable {
 public:
  TextureHandle texture;
  Color color = Color::White();
  Vec2 size{1, 1};  // world units at scale 1
  Vec2 pivot{0.5f, 0.5f};
  Vec2 tiling{1, 1};  // repeats across and up; fractions cut the last tile
  bool flipX = false;
  bool flipY = false;

  void Draw(const OrthographicCamera& camera, DrawList& list) override;
  WorldQuad Quad() const;
};

}  // namespace engine
