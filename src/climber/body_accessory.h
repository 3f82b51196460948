// BodyAccessory: the one accessory the climber wears (hair, beard, hat, bow, sideburns or glasses),
// on a child of the body. Each kind has its own picture and its own place on the body.
#pragma once

#include <array>

#include "climber/body_accessory_type.h"
#include "climber/sprite.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

class BodyAccessory : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> myRendy;  // found on the same object on first use
  // Indexed by BodyAccessoryType; None's slot stays empty.
  std::array<Sprite, kBodyAccessoryTypeCount> accessorySprites{};
  // Where each kind sits relative to the climber's body, same indexing.
  std::array<engine::Vec3, kBodyAccessoryTypeCount> accessoryOffsets{};

  // The kind shown now.
  BodyAccessoryType worn = BodyAccessoryType::None;

  // Shows the accessory of that kind (None hides the renderer).
  void SetupAccessroy(BodyAccessoryType accessoryToUse);
};

}  // namespace handhold
