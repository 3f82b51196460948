// ClimberLookWearer: on the root object beside the customisation catalogue, it keeps the
// game-wide appearance values the climber reads when a run builds it (PlayerCharacter's skin
// colour and accessory, Hand's clasped and open pictures) and the customise screen's figure
// (CustomisationPlayerCharacter) in step with the player's choice.
#pragma once

#include "customisation/customisation_system.h"
#include "engine/core/component.h"

namespace handhold {

class ClimberLookWearer : public engine::Component {
 public:
  // Sets the game-wide appearance values to look.
  void Wear(const ClimberLook& look);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<CustomisationSystem> catalogue;
};

}  // namespace handhold
