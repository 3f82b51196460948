// RunFigures: the run's figures as JSON, for the "run" section of the run summary that tests and
// tools read after a headless run: the mode, whether a run is on, the climber's height, time,
// health and stamina, the coins of the run and the player's balance.
#pragma once

#include <nlohmann/json.hpp>

namespace handhold {

class GameManager;

nlohmann::json RunFigures(const GameManager& gameManager);

}  // namespace handhold
