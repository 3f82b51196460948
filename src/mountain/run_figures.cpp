/*
 * Builds one JSON object from the main object, the run controller, the climber and the currency
 * store, each read at the moment of the call. Nothing is kept between calls, so two calls in one
 * run can give different figures.
 */
#include "mountain/run_figures.h"

#include <cmath>

#include "climber/player_character.h"
#include "core/main.h"
#include "customisation/currency_and_unlocks.h"
#include "mountain/game_manager.h"

namespace handhold {

nlohmann::json RunFigures(const GameManager& gameManager) {
  const Main* main = Main::instance.Get();
  // Without a main object the mode is reported as Infinite, so the key is present either way.
  const GameMode mode = main != nullptr ? main->currentGameMode : GameMode::Infinite;
  nlohmann::json run;
  run["mode"] = GameModeName(mode);
  run["gameActive"] = gameManager.gameActive;
  // JSON has no infinity: an endless climb's summit is written as null.
  run["mountainHeight"] = std::isfinite(GameManager::mountainHeight)
                              ? nlohmann::json(GameManager::mountainHeight)
                              : nlohmann::json();
  // The day's mountain: the base seed the run's generators were started from.
  run["baseSeed"] = Main::GetRandomiserBaseSeed();
  // With no climber these four keys are left out, not written as zero, so a reader has to test for
  // them.
  if (const PlayerCharacter* player = gameManager.Player()) {
    run["climbedHeight"] = player->GetHeightClimbed();
    run["climbedDuration"] = player->climbedDuration;
    run["health"] = player->currentHealth;
    run["stamina"] = player->currentStamina;
  }
  // These come from the controller, so they are reported even when the climber is gone.
  run["gameOverHeightClimbed"] = gameManager.gameOverHeightClimbed;
  run["gameOverTimeTaken"] = gameManager.gameOverTimeTaken;
  run["fixedHeightGameComplete"] = gameManager.LastRunCompleted();
  run["coinsCollectedFromPickups"] = gameManager.coinsCollectedFromPickups;
  run["totalCoinsCollected"] = gameManager.totalCoinsCollected;
  run["currency"] = CurrencyAndUnlocks::GetCurrentCurrency();
  return run;
}

}  // namespace handhold
