/*
 * Chooses a heading once at the start, then moves along x by speed times frame time.
 */
#include "mountain/bird.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

void Bird::Start() {
  // Starting at x = 6 it flies left; at exactly 0, right.
  flyLeft = GetTransform().Position().x > 0;
  if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flipX = !flyLeft;
}

void Bird::Update() {
  const float step = moveSpeed * GetTime().DeltaTime();
  GetTransform().Translate({flyLeft ? -step : step, 0, 0});
}

}  // namespace handhold
