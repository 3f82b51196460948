// BurstEffect: the puff shown where the climber touched a hazard or a pickup. A ring that swells
// and fades while its particles fly out, both in the particles' start colour, after which the
// effect removes itself. Cosmetic.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace handhold {

class BurstEffect : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::SpriteRenderer> ring;
  float ringSeconds = 0.25f;
  float ringStartScale = 0.4f;
  float ringEndScale = 1.3f;

 protected:
  void Start() override;
  void Update() override;

 private:
  float age = 0;
};

}  // namespace handhold
