// MountainTop: the summit picture of a timed climb, placed just above the mountain's height when a
// run starts. Which of the summit pictures shows is cosmetic, so it is not seeded.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture_handle.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

class MountainTop : public engine::Component {
 public:
  // Units above the summit height where the picture's centre stands, and its depth.
  static constexpr float kHeightAboveSummit = 5;
  static constexpr float kDepth = 10;

  std::vector<engine::TextureHandle> mountainTopTexture;
  engine::Ref<engine::SpriteRenderer> myRenderer;

  void PlaceTop(float height);
};

}  // namespace handhold
