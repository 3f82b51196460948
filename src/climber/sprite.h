// Sprite: one picture as the climber's renderers show it: the texture and its size in world units
// (the art manifest's size). An invalid texture shows nothing.
#pragma once

#include "engine/core/vec2.h"
#include "engine/render/texture_handle.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

struct Sprite {
  engine::TextureHandle texture;
  engine::Vec2 size{1, 1};

  bool Valid() const { return texture.Valid(); }
  // Shows this picture on renderer at its own size.
  void ApplyTo(engine::SpriteRenderer& renderer) const;
};

}  // namespace handhold
