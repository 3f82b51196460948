// SpriteFlipbook: plays a list of pictures on a sprite in a loop (a bird's wing beats, a coin's
// spin). Cosmetic; it follows the game's scaled time, so a paused game holds the frame.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture_handle.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

class SpriteFlipbook : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> target;
  std::vector<engine::TextureHandle> frames;
  float framesPerSecond = 8;
  // Where in the loop the book starts, in seconds, so neighbours do not beat in step.
  float startTime = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
  float time = 0;
};

}  // namespace handhold
