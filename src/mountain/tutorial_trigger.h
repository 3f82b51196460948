// TutorialTrigger: an area inside a tutorial section that runs its step's lesson the first time
// the climber touches it. Only the climber sets it off: it answers the body and gripping hands
// (ICollideWithPlayer), never a rock or a pickup passing through. Later touches do nothing until
// the tutorial re-arms it after a fall.
#pragma once

#include "climber/i_collide_with_player.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "mountain/tutorial_step.h"

namespace handhold {

class TutorialManager;

class TutorialTrigger : public engine::Component, public ICollideWithPlayer {
 public:
  TutorialStep step = TutorialStep::BasicClimbing;
  bool triggered = false;
  // Set by the tutorial manager when it wakes; cleared when it goes.
  static engine::Ref<TutorialManager> tutorialManager;

  void Collided(PlayerCharacter& player) override;

 protected:
  void Awake() override;
};

}  // namespace handhold
