// SpriteFlipbook: plays a list of pictures on a sprite in a loop (a bird's wing beats, a coin's
// spin). Books with the same frames, rate and start stay in step, so their sprites share one
// picture each frame and draw together. Scaled time: a paused game holds the frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture_handle.h"

namespace engine {

class SpriteRenderer;

class SpriteFlipbook : public Component {
 public:
  Ref<SpriteRenderer> target;  // empty: the sprite renderer on this object
  std::vector<TextureHandle> frames;
  float framesPerSecond = 8;
  // Where in the loop the book starts, in seconds, so neighbours need not beat in step.
  float startTime = 0;

  // The frame shown `seconds` into the loop.
  size_t FrameAt(float seconds) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
  float time_ = 0;
};

}  // namespace engine
