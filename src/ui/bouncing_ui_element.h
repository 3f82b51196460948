// BouncingUIElement: moves an interface element back and forth along bounceDirection for ever, on
// real time, resting a moment at the far end (a "tap here" arrow).
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

namespace engine {
class LayoutRect;
class Sequence;
}  // namespace engine

namespace handhold {

class BouncingUIElement : public engine::Component {
 public:
  engine::Ref<engine::LayoutRect> objectTransform;
  std::shared_ptr<engine::Sequence> bounceSequence;
  engine::Vec2 bounceDirection{0, 1};
  engine::Vec2 startPosition;
  engine::Vec2 endPosition;
  float bounceSpeed = 1;
  float bounceDistance = 20;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace handhold
