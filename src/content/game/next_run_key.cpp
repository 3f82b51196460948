/*
 * Waits for the game manager to report that the game-over delay has finished, then lets one key
 * press start the next run.
 */
#include "content/game/next_run_key.h"

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "mountain/game_manager.h"

namespace handhold {

void NextRunKey::Start() {
  if (GameManager* gm = gameManager.Get()) {
    gm->GameOverDelayFinished.Subscribe(this, &NextRunKey::GameOverDelayFinished);
  }
}

void NextRunKey::GameOverDelayFinished(bool fixedHeightGameComplete) {
  nextRunOffered = true;
  spdlog::info("{}; press R to climb again",
               fixedHeightGameComplete ? "Summit reached" : "The climb is over");
}

void NextRunKey::Update() {
  if (!nextRunOffered || !GetEngine().System<engine::Input>().GetKeyDown(kKey)) return;
  GameManager* gm = gameManager.Get();
  if (gm == nullptr) return;
  // Cleared before the retry, so another press does nothing until the next delay has finished.
  nextRunOffered = false;
  gm->RetryRun();
}

}  // namespace handhold
