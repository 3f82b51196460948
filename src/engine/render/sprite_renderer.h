// SpriteRenderer: a picture standing in the world at its object's transform: sized in world units
// (times the transform's scale), anchored at a pivot, tinted, optionally mirrored. Skipped when
// the camera cannot see it.
#pragma once

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/render/renderable.h"
#include "engine/render/texture_handle.h"
#include "engine/render/world_quad.h"

namespace engine {

class SpriteRenderer : public Renderable {
 public:
  TextureHandle sprite;  // nothing is drawn without one
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  Vec2 size{1, 1};         // world units at scale 1
  Vec2 pivot{0.5f, 0.5f};  // 0..1 across the picture; the transform's position sits here

  void Draw(const OrthographicCamera& camera, DrawList& list) override;
  // Where the picture lies in the world now.
  WorldQuad Quad() const;
};

}  // namespace engine
