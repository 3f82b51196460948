#include "mountain/tutorial_trigger.h"

#include "mountain/tutorial_manager.h"

namespace handhold {

engine::Ref<TutorialManager> TutorialTrigger::tutorialManager;

void TutorialTrigger::Awake() {
  if (TutorialManager* manager = tutorialManager.Get()) manager->RegisterTrigger(*this);
}

void TutorialTrigger::Collided(PlayerCharacter& /*player*/) {
  // The body and a gripping hand can both reach the area in one step: the first one acts.
  if (triggered) return;
  triggered = true;
  if (TutorialManager* manager = tutorialManager.Get()) manager->StepTriggerVolumeHit(step);
}

}  // namespace handhold
