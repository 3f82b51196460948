/*
 * Turns accumulated scaled time into a frame index and puts that frame on the object's sprite
 * renderer.
 */
#include "content/showcase/frame_animator.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

size_t FrameAnimator::FrameAt(float seconds) const {
  if (frames.empty() || framesPerSecond <= 0 || seconds <= 0) return 0;
  // At 8 frames per second with 3 frames, 0.5 s is beat 4, which wraps to frame 1.
  const auto beat = static_cast<size_t>(std::floor(seconds * framesPerSecond));
  return beat % frames.size();
}

void FrameAnimator::Start() {
  Show();
}

void FrameAnimator::Update() {
  elapsed += GetTime().DeltaTime();
  Show();
}

void FrameAnimator::Show() {
  if (frames.empty()) return;
  if (auto* sprite = GetObject().GetComponent<engine::SpriteRenderer>()) {
    sprite->sprite = frames[FrameAt(elapsed)];
  }
}

}  // namespace handhold
