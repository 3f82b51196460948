/*
 * Clears Main's six static references and returns the run's height to its default and its
 * difficulty to 1; calling it again changes nothing more.
 */
#include "core/core_references.h"

#include "core/loading_screen.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "core/run_state.h"

namespace handhold {

void ResetCoreReferences() {
  Main::instance = {};
  Main::loadingScreen = {};
  Main::pauseManager = {};
  Main::playfabManager = {};
  Main::messageSystem = {};
  Main::mobileManager = {};
  RunState::mountainHeight = RunState::kDefaultMountainHeight;
  RunState::difficultyLevel = 1;
}

}  // namespace handhold
