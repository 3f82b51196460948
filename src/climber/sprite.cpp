/*
 * Puts a picture's texture and size on a renderer together, so a swapped picture never keeps the
 * previous one's size.
 */
#include "climber/sprite.h"

#include "engine/render/sprite_renderer.h"

namespace handhold {

void Sprite::ApplyTo(engine::SpriteRenderer& renderer) const {
  renderer.sprite = texture;
  renderer.size = size;
}

}  // namespace handhold
