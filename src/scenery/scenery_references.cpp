/*
 * Writes the static members of four scenery classes directly, so neither function needs an
 * instance of them.
 */
#include "scenery/scenery_references.h"

#include "core/run_state.h"
#include "scenery/background_manager.h"
#include "scenery/cinemachine_shake.h"
#include "scenery/full_screen_image.h"
#include "scenery/screen_flash.h"
#include "scenery/scroll_and_zoom_camera.h"

namespace handhold {

void HandOutSceneryReferences(RunState& run) {
  BackgroundManager::gameManager = &run;
}

void ResetSceneryReferences() {
  BackgroundManager::gameManager = {};
  CinemachineShake::virtualCamera = {};
  CinemachineShake::shakeTimer = 0;
  CinemachineShake::shakeTimerTotal = 0;
  CinemachineShake::startingIntensity = 0;
  // The flash values repeat the initialisers in screen_flash.cpp; change both together.
  ScreenFlash::defaultColor = ScreenFlash::kDefaultColor;
  ScreenFlash::colorToFlash = {1, 0, 0, 1};
  ScreenFlash::startColor = {1, 1, 1, 0};
  ScreenFlash::imageToFlash = {};
  // At zero, ScreenFlash::Update returns before it divides by flashTimerTotal, which is zero here
  // too.
  ScreenFlash::flashTimer = 0;
  ScreenFlash::flashTimerTotal = 0;
  ScreenFlash::pingPong = false;
  ScrollAndZoomCamera::zoomAsTrackedApproachesGoal = true;
}

}  // namespace handhold
