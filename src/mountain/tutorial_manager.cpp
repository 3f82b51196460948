/*
 * Runs the tutorial: places its sections ahead of the climber, carries out each lesson when its
 * trigger is touched, and puts a fallen climber back at the section below. Awake places the first
 * section, Update adds the next ones as the climber nears them, and triggers report to
 * StepTriggerVolumeHit. The spawners and the climber are reached through static references that
 * others must fill in; a lesson whose reference is empty is still logged but has no effect. Once
 * the End lesson fires, restarts are refused.
 */
#include "mountain/tutorial_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "climber/player_character.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/diagnostics/run_summary.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/difficult_terrain_type.h"
#include "mountain/game_manager.h"
#include "mountain/object_spawner.h"
#include "mountain/tutorial_trigger.h"
#include "mountain/wind.h"

namespace handhold {

engine::Ref<ObjectSpawner> TutorialManager::objectSpawner;
engine::Ref<DifficultTerrainSpawner> TutorialManager::terrainSpawner;
engine::Ref<PlayerCharacter> TutorialManager::playerCharacter;

namespace {
constexpr const char* kSummarySection = "tutorial";
constexpr float kJaggedPieceHeight = 1.7f;
constexpr float kSlipperyPieceHeight = 5;
constexpr float kUnclimbablePieceHeight = 10;
constexpr float kStaminaHerbAbove = 3;
// Update still advances from this step, and that last advance places the End section.
constexpr int kLastPlacedBeforeEnd = static_cast<int>(TutorialStep::End) - 1;

// Lessons whose piece of terrain stays on the face: re-running them would stack a second piece.
bool LeavesTerrain(TutorialStep step) {
  return step == TutorialStep::JaggedTerrain || step == TutorialStep::SlipperyTerrain ||
         step == TutorialStep::UnclimbableTerrain;
}
}  // namespace

// Clears the triggers' pointer to the manager as well, so none of the shared references outlives a
// tutorial.
void TutorialManager::ResetClassReferences() {
  objectSpawner = nullptr;
  terrainSpawner = nullptr;
  playerCharacter = nullptr;
  TutorialTrigger::tutorialManager = nullptr;
}

void TutorialManager::Awake() {
  const Main* main = Main::instance.Get();
  if (main == nullptr || main->currentGameMode != GameMode::Tutorial) {
    // Outside the tutorial the object removes itself. It returns before active is set, so
    // OnDestroy then leaves the summary section and the shared references alone.
    GetEngine().Destroy(GetObject());
    return;
  }
  active = true;
  TutorialTrigger::tutorialManager = this;
  // The callback holds a Ref instead of a bare this, so a summary written after the manager is
  // gone gets null for the section.
  GetEngine().System<engine::RunSummary>().SetSection(
      kSummarySection, [self = engine::Ref<TutorialManager>(this)]() -> nlohmann::json {
        const TutorialManager* manager = self.Get();
        if (manager == nullptr) return nlohmann::json();
        nlohmann::json lessons = nlohmann::json::array();
        for (TutorialStep step : manager->lessonsFired) lessons.push_back(TutorialStepName(step));
        return {{"currentStep", TutorialStepName(static_cast<TutorialStep>(manager->currentStep))},
                {"lessonsFired", lessons},
                {"finished", manager->finished},
                {"restarts", manager->restarts}};
      });
  SpawnStep(currentStep);
}

void TutorialManager::OnDestroy() {
  if (!active) return;
  GetEngine().System<engine::RunSummary>().RemoveSection(kSummarySection);
  // Only the manager that the triggers point at clears the references, so one that has been
  // replaced does not wipe its successor's.
  if (TutorialTrigger::tutorialManager.Get() == this) ResetClassReferences();
}

void TutorialManager::SpawnStep(int stepToSpawn) {
  if (stepToSpawn < 0 || stepToSpawn >= kTutorialStepCount) return;
  const auto i = static_cast<size_t>(stepToSpawn);
  const std::string_view name = TutorialStepName(static_cast<TutorialStep>(stepToSpawn));
  // A missing section is logged and passed over. The caller has already moved currentStep on, so
  // the later sections still appear.
  if (!tutorialPrefabs[i].Valid()) {
    spdlog::error("TutorialManager has no section for step {}; author one in the tutorial content",
                  name);
    return;
  }
  engine::SceneObject* section = GetEngine().Instantiate(
      tutorialPrefabs[i], nullptr, engine::Vec3{0, tutorialStepHeights[i], zPos});
  if (section == nullptr) {
    spdlog::error("TutorialManager could not create the section of step {}", name);
  }
}

void TutorialManager::Update() {
  if (currentStep > kLastPlacedBeforeEnd) return;
  const PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return;
  // One section a frame: a climber far ahead catches up over the next frames.
  if (tutorialStepHeights[static_cast<size_t>(currentStep)] <
      player->GetHeightClimbed() + kSectionLookAhead) {
    ++currentStep;
    SpawnStep(currentStep);
  }
}

void TutorialManager::StepTriggerVolumeHit(TutorialStep stepToSpawn) {
  spdlog::debug("StepTriggerVolumeHit :{}", TutorialStepName(stepToSpawn));
  // A lesson that fires again after a fall is listed again, so the list can be longer than the
  // number of steps.
  lessonsFired.push_back(stepToSpawn);
  ObjectSpawner* objects = objectSpawner.Get();
  DifficultTerrainSpawner* terrain = terrainSpawner.Get();
  PlayerCharacter* player = playerCharacter.Get();
  switch (stepToSpawn) {
    case TutorialStep::BasicClimbing:
    case TutorialStep::Stamina:
    case TutorialStep::Dodging:
      break;
    case TutorialStep::Rocks:
      if (objects != nullptr) objects->TutorialSpawnRock();
      break;
    case TutorialStep::Herbs:
      if (objects != nullptr) {
        // The first herb restores health; the stamina herb sits 3 units above it.
        objects->TutorialSpawnHerb(false, herbSpawnHeight);
        objects->TutorialSpawnHerb(true, herbSpawnHeight + kStaminaHerbAbove);
      }
      break;
    case TutorialStep::Powerups:
      // This step fires more than once: the first touch brings the powerup and later ones a coin.
      // Leaving before the flag changes keeps the powerup for the next touch if there is no
      // spawner yet.
      if (objects == nullptr) break;
      if (!spawnCoin) {
        objects->TutorialSpawnPowerup();
        spawnCoin = true;
      } else {
        objects->TutorialSpawnCoin();
      }
      break;
    case TutorialStep::Wind:
      if (Wind* wind = Wind::instance.Get()) wind->ActivateWind(Wind::kTutorialGust);
      break;
    case TutorialStep::JaggedTerrain:
      if (terrain != nullptr) {
        terrain->TutorialSpawnTerrain(DifficultTerrainType::Jagged, jaggedTerrainHeight,
                                      kJaggedPieceHeight);
      }
      break;
    case TutorialStep::SlipperyTerrain:
      if (terrain != nullptr) {
        terrain->TutorialSpawnTerrain(DifficultTerrainType::Slippery, slipperyTerainHeight,
                                      kSlipperyPieceHeight);
      }
      break;
    case TutorialStep::UnclimbableTerrain:
      // The first touch places the wall and a later one allows flings. The flag is set even
      // without a terrain spawner, so the climber can still be given flings.
      if (!activateFling) {
        if (terrain != nullptr) {
          terrain->TutorialSpawnTerrain(DifficultTerrainType::Unclimbable, unclimbableTerrainHeight,
                                        kUnclimbablePieceHeight);
        }
        activateFling = true;
      } else if (player != nullptr) {
        player->allowFlings = true;
      }
      break;
    case TutorialStep::FlingCooldown:
      if (player != nullptr) player->StopFling();
      break;
    case TutorialStep::End:
      // Set before the run is ended, so RestartFromSectionBelowClimber already returns false if it
      // is called from then on.
      finished = true;
      if (player != nullptr) {
        if (GameManager* gm = GameManager::Of(*player)) gm->GameOver(false);
      }
      break;
  }
}

void TutorialManager::RegisterTrigger(TutorialTrigger& trigger) {
  // Drops references to destroyed triggers before adding the new one, so the list holds no more
  // dead entries than have gathered since the last registration.
  std::erase_if(triggers, [](const engine::Ref<TutorialTrigger>& t) { return !t; });
  triggers.emplace_back(&trigger);
}

// The last section at or below the height wins, which is the nearest one as long as the heights
// rise with the step. With heights 0, 10 and 25 a climber at 18 gets section 1; below them all the
// result is 0.
int TutorialManager::SectionBelow(float worldHeight) const {
  int section = 0;
  // Stops at currentStep, so a section not yet placed is never chosen.
  for (int i = 0; i <= std::min(currentStep, kTutorialStepCount - 1); ++i) {
    if (tutorialStepHeights[static_cast<size_t>(i)] <= worldHeight) section = i;
  }
  return section;
}

void TutorialManager::RearmTriggersAbove(float worldHeight) {
  for (const engine::Ref<TutorialTrigger>& ref : triggers) {
    TutorialTrigger* trigger = ref.Get();
    // Terrain lessons stay spent because their piece is still standing.
    if (trigger == nullptr || LeavesTerrain(trigger->step)) continue;
    if (trigger->GetTransform().Position().y >= worldHeight) trigger->triggered = false;
  }
}

// Returns false when the tutorial is finished or there is no climber, and then changes nothing;
// true means the climber has been put back.
bool TutorialManager::RestartFromSectionBelowClimber() {
  if (finished) return false;
  PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return false;
  const float startY = player->startPos.y;
  // Section heights are world heights while the climber counts from its start, so startY converts
  // between them. Starting at 2 and having climbed 15, it fell at 17; a section at 12 then means
  // restarting at 10 climbed.
  const float fellAt = startY + player->GetHeightClimbed();
  const int section = SectionBelow(fellAt);
  const float sectionHeight = tutorialStepHeights[static_cast<size_t>(section)];
  // A section below the starting point would give a negative climb, so it is held at 0.
  const float restartClimbed = std::max(0.0f, sectionHeight - startY);
  ++restarts;
  spdlog::info("Tutorial: the climber fell; climbing again from {}",
               TutorialStepName(static_cast<TutorialStep>(section)));
  // Done before the climber is moved, so the lessons above are ready when it arrives. The height
  // is the restart point in world units, which differs from the section's own height when the
  // climb was held at 0.
  RearmTriggersAbove(startY + restartClimbed);
  player->RestartAtHeight(restartClimbed);
  return true;
}

}  // namespace handhold
