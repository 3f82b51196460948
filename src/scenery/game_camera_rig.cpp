/*
 * Assembles the game's camera objects from one settings struct and offers two helpers around them.
 * BuildGameCamera puts the fitting script beside the main camera, and the lock and shake beside
 * the virtual camera. FitArtDensity works out the art scale from the settings alone, and
 * CutGameCameraToTarget ends follow motion and shake together.
 */
#include "scenery/game_camera_rig.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"
#include "scenery/camera_fit.h"
#include "scenery/camera_script.h"
#include "scenery/cinemachine_shake.h"
#include "scenery/cm_camera_lock_x.h"

namespace handhold {

GameCameraRig BuildGameCamera(engine::Scene& scene, const GameCameraSettings& settings) {
  // Filled inside the build callback and dereferenced in the return, so the callback must have run
  // by the time Build returns.
  engine::Camera* camera = nullptr;
  CameraScript* script = nullptr;
  engine::VirtualCamera* virtualCamera = nullptr;
  CmCameraLockX* lockX = nullptr;
  CinemachineShake* shake = nullptr;
  // Held back so the shake finds its noise stage and the fitting finds the live camera.
  scene.GetEngine().Build([&] {
    engine::SceneObject& main = scene.CreateObject("Main Camera");
    camera = &main.AddComponent<engine::Camera>();
    main.AddComponent<engine::CameraBrain>();
    script = &main.AddComponent<CameraScript>();
    script->playAreaCentre = settings.playAreaCentre;
    script->playAreaWidth = settings.playAreaWidth;
    script->playAreaHeight = settings.playAreaHeight;
    script->uiBottomOffset = settings.uiBottomOffset;
    script->uiTopOffset = settings.uiTopOffset;
    script->dockPosition = settings.dockPosition;
    script->cameraOverflow = settings.cameraOverflow;
    script->showDebugMessages = settings.showDebugMessages;

    engine::SceneObject& rig = scene.CreateObject("Virtual Camera");
    virtualCamera = &rig.AddComponent<engine::VirtualCamera>();
    virtualCamera->follow = settings.follow;
    // Without a target there is no follow stage, so CameraScript leaves its follow offset handling
    // off and positions the camera itself on every refit.
    if (settings.follow) {
      virtualCamera->AddFollowStage({settings.followOffset, settings.damping});
    }
    // At rest the noise stage is silent; only a hit raises its gain.
    virtualCamera->AddNoiseStage({0.0f, 1.0f, settings.shakeProfile});
    lockX = &rig.AddComponent<CmCameraLockX>();
    lockX->m_XPosition = settings.lockedX;
    shake = &rig.AddComponent<CinemachineShake>();
  });
  return {*camera, *script, *virtualCamera, *lockX, *shake};
}

// Repeats the fit of CameraScript::UpdateCamera without needing a camera. Both must feed FitCamera
// the same values, or pictures get one density here and another when the script starts; a new
// setting that affects the fit belongs in both places.
void FitArtDensity(engine::Engine& engine, const GameCameraSettings& settings) {
  const auto& render = engine.System<engine::RenderSystem>();
  if (render.TargetWidth() <= 0 || render.TargetHeight() <= 0) return;
  CameraFitInput input;
  input.playAreaWidth = settings.playAreaWidth;
  input.playAreaHeight = settings.playAreaHeight;
  input.uiBottomOffset = settings.uiBottomOffset;
  input.uiTopOffset = settings.uiTopOffset;
  input.aspect =
      static_cast<float>(render.TargetWidth()) / static_cast<float>(render.TargetHeight());
  input.dockPosition = settings.dockPosition;
  input.allowVerticalOverflow = settings.cameraOverflow == CameraOverflow::Vertical;
  input.allowHorizontalOverflow = settings.cameraOverflow == CameraOverflow::Horizontal;
  const CameraFitResult fit = FitCamera(input);
  // The half-height is a divisor below. A 1920-pixel target with half-height 8 gives 1920 / 16 =
  // 120 pixels per unit.
  if (fit.orthographicSize <= 0) return;
  engine::ArtService::Of(engine).SetPixelsPerUnit(static_cast<float>(render.TargetHeight()) /
                                                  (2 * fit.orthographicSize));
}

void CutGameCameraToTarget(engine::Engine& engine) {
  if (engine::VirtualCamera* live = engine::CameraBrain::LiveVirtualCamera(engine)) live->Snap();
  // A zero duration sets the gain to 0 at once and leaves no time on the timer, so a shake in
  // progress does not carry over the cut.
  CinemachineShake::ShakeCamera(0, 0);
}

}  // namespace handhold
