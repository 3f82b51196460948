// ClimberEffects: how the climber's big moves look. A fling stretches the body tall and thin and
// leaves a short trail of sparkles while it lasts; a slip shakes a puff of dust off each hand.
// Purely cosmetic: it changes nothing the game reads.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Tween;
}  // namespace engine

namespace handhold {

class ClimberEffects : public engine::Component {
 public:
  // The body's pictures (torso, head, accessory), stretched during a fling. Not the body itself:
  // rescaling its collider would end and restart its contacts.
  engine::Ref<engine::SceneObject> look;
  engine::Ref<engine::ParticleSystem> flingTrail;
  engine::Ref<engine::ParticleSystem> leftHandDust;
  engine::Ref<engine::ParticleSystem> rightHandDust;

  void FlingStarted();
  void FlingEnded();
  void Slipped();

 private:
  void ScaleLookTo(float width, float height, float seconds);

  std::shared_ptr<engine::Tween> stretch;
};

}  // namespace handhold
