/*
 * Sets the static references through which the wind, the terrain spawner and the tutorial reach
 * the run controller and the climber, and empties them again together with the coin boost flag.
 * Handing out copies what the controller holds at that moment, so its player and spawners have to
 * be set before the call.
 */
#include "mountain/mountain_references.h"

#include "climber/player_character.h"
#include "core/main.h"
#include "mountain/coin.h"
#include "mountain/difficult_terrain.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/game_manager.h"
#include "mountain/object_spawner.h"
#include "mountain/tutorial_manager.h"
#include "mountain/wind.h"

namespace handhold {

void HandOutMountainReferences(GameManager& gameManager) {
  Wind::gameManager = &gameManager;
  DifficultTerrainSpawner::gameManager = &gameManager;
  PlayerCharacter* player = gameManager.Player();
  DifficultTerrainSpawner::playerCharacter = player;
  const Main* main = Main::instance.Get();
  // Without a Main the tutorial's references are left as they were.
  if (main != nullptr && main->currentGameMode == GameMode::Tutorial) {
    TutorialManager::objectSpawner = gameManager.spawner;
    TutorialManager::terrainSpawner = gameManager.terrainSpawner;
    TutorialManager::playerCharacter = player;
  }
}

void ResetMountainReferences() {
  Wind::instance = {};
  Wind::gameManager = {};
  DifficultTerrainSpawner::gameManager = {};
  DifficultTerrainSpawner::playerCharacter = {};
  DifficultTerrain::spawner = {};
  Coin::powerup_CoinBoostActive = false;
  TutorialManager::ResetClassReferences();
}

}  // namespace handhold
