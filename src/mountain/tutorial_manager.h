// TutorialManager: the guided climb of Tutorial mode. In that mode the regular spawners stay
// silent; instead this places one authored section after another as the climber rises, and the
// sections' TutorialTriggers call back here to run their lessons (a rock, two herbs, a powerup and
// a coin, a gust, each kind of difficult terrain, the fling). The last lesson ends the run. A
// climber who dies on the way climbs again from the section below it, with its lessons re-armed,
// so the tutorial never ends on a completion the player did not earn. Outside Tutorial mode the
// manager removes its own object when it wakes.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "mountain/tutorial_step.h"

namespace handhold {

class DifficultTerrainSpawner;
class ObjectSpawner;
class PlayerCharacter;
class TutorialTrigger;

class TutorialManager : public engine::Component {
 public:
  // Set by the run controller when it wakes in Tutorial mode.
  static engine::Ref<ObjectSpawner> objectSpawner;
  static engine::Ref<DifficultTerrainSpawner> terrainSpawner;
  static engine::Ref<PlayerCharacter> playerCharacter;
  // Clears the three references above and the triggers' one.
  static void ResetClassReferences();

  float herbSpawnHeight = 62;
  float jaggedTerrainHeight = 114;
  float slipperyTerainHeight = 125;
  float unclimbableTerrainHeight = 145;
  float zPos = 3;
  int currentStep = 0;
  std::array<engine::TemplateHandle, kTutorialStepCount> tutorialPrefabs{};
  std::array<float, kTutorialStepCount> tutorialStepHeights{};
  bool spawnCoin = false;
  bool activateFling = false;

  // The next section is placed once the climbed height plus this passes the last one's height.
  static constexpr float kSectionLookAhead = 20;

  void SpawnStep(int stepToSpawn);
  void StepTriggerVolumeHit(TutorialStep stepToSpawn);

  // A climber died before the end: put it back at the section below where it fell, re-arm the
  // lessons from there up and let it climb on. Returns false when the tutorial has ended (the
  // run controller then ends the run as usual).
  bool RestartFromSectionBelowClimber();
  // The End lesson has run.
  bool TutorialFinished() const { return finished; }
  // Lessons run so far, in the order they ran (a re-run after a fall counts again).
  const std::vector<TutorialStep>& LessonsFired() const { return lessonsFired; }
  int Restarts() const { return restarts; }
  // Called by a trigger when it wakes, so a restart can re-arm it.
  void RegisterTrigger(TutorialTrigger& trigger);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int SectionBelow(float worldHeight) const;
  void RearmTriggersAbove(float worldHeight);

  std::vector<engine::Ref<TutorialTrigger>> triggers;
  std::vector<TutorialStep> lessonsFired;
  bool finished = false;
  bool active = false;
  int restarts = 0;
};

}  // namespace handhold
