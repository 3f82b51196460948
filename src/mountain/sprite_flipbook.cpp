/*
 * Picks the picture to show from the elapsed time alone, so a long tick skips frames without
 * slowing the loop.
 */
#include "mountain/sprite_flipbook.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

void SpriteFlipbook::Start() {
  time = startTime;
  Show();
}

void SpriteFlipbook::Update() {
  time += GetTime().DeltaTime();
  Show();
}

void SpriteFlipbook::Show() {
  engine::SpriteRenderer* sprite = target.Get();
  if (sprite == nullptr || frames.empty()) return;
  // At 8 frames per second and 1.3 s this gives floor(10.4) = 10; with 4 pictures, 10 % 4 shows
  // picture 2.
  const auto frame = static_cast<size_t>(std::floor(time * framesPerSecond));
  const engine::TextureHandle& picture = frames[frame % frames.size()];
  // An invalid handle leaves the previous picture up.
  if (picture.Valid()) sprite->sprite = picture;
}

}  // namespace handhold
