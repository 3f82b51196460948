// FrameAnimator: plays a list of pictures on the sprite renderer of its object in a loop: a bird's
// wing beats, a coin's spin. Animators with the same frames and rate stay in step, so their
// sprites share one picture each frame and draw together. Scaled time: a paused game holds still.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture_handle.h"

namespace handhold {

class FrameAnimator : public engine::Component {
 public:
  std::vector<engine::TextureHandle> frames;
  float framesPerSecond = 8;

  // The frame shown after `seconds`.
  size_t FrameAt(float seconds) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
  float elapsed = 0;
};

}  // namespace handhold
