/*
 * Advances a clock by the frame's delta time and, on start and on each update, writes the picture
 * for that moment into a sprite renderer.
 */
#include "engine/render/sprite_flipbook.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

size_t SpriteFlipbook::FrameAt(float seconds) const {
  if (frames.empty() || framesPerSecond <= 0 || seconds <= 0) return 0;
  // With 3 frames at 8 per second, 0.5 seconds gives 4, and 4 % 3 picks frame 1.
  return static_cast<size_t>(std::floor(seconds * framesPerSecond)) % frames.size();
}

void SpriteFlipbook::Start() {
  time_ = startTime;
  Show();
}

void SpriteFlipbook::Update() {
  time_ += GetTime().DeltaTime();
  Show();
}

void SpriteFlipbook::Show() {
  SpriteRenderer* sprite = target.Get();
  if (sprite == nullptr) sprite = GetObject().GetComponent<SpriteRenderer>();
  if (sprite == nullptr || frames.empty()) return;
  const TextureHandle& picture = frames[FrameAt(time_)];
  if (picture.Valid()) sprite->sprite = picture;
}

}  // namespace engine
