// The game camera in one call: a main camera with its brain and the fitting CameraScript, and a
// virtual camera that follows a target vertically (x pinned by CmCameraLockX) with a quiet noise
// stage that CinemachineShake raises on a hit. Scenes call BuildGameCamera instead of wiring the
// five components by hand.
#pragma once

#include "engine/camera/camera_stages.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec3.h"
#include "scenery/camera_dock_position.h"
#include "scenery/camera_overflow.h"

namespace engine {
class Camera;
class Engine;
class Scene;
class VirtualCamera;
}  // namespace engine

namespace handhold {

class CameraScript;
class CinemachineShake;
class CmCameraLockX;

struct GameCameraSettings {
  engine::Ref<engine::SceneObject> follow;          // the climber; empty: the view stays put
  engine::Ref<engine::SceneObject> playAreaCentre;  // empty: the world origin
  // Where the view sits from the target; y above 0 keeps the climber below the centre.
  engine::Vec3 followOffset{0, 0, -10};
  engine::Vec3 damping{0, 0.25f, 0};  // seconds to close 99 % of the gap, per axis
  float lockedX = 0;                  // the x the view keeps
  float playAreaWidth = 9;
  float playAreaHeight = 16;
  float uiBottomOffset = 0;
  float uiTopOffset = 0;
  CameraDockPosition dockPosition = CameraDockPosition::Centre;
  CameraOverflow cameraOverflow = CameraOverflow::None;
  bool showDebugMessages = true;
  // A hit at gain 3 moves the view by about a quarter of a unit, several times in its 0.4 s.
  engine::NoiseProfile shakeProfile{{0.08f, 0.08f, 0}, {14, 12, 0}};
};

struct GameCameraRig {
  engine::Camera& camera;
  CameraScript& cameraScript;
  engine::VirtualCamera& virtualCamera;
  CmCameraLockX& lockX;
  CinemachineShake& shake;
};

// Creates "Main Camera" and "Virtual Camera" as roots of the scene, wired and ready; the fitting
// happens when CameraScript starts.
GameCameraRig BuildGameCamera(engine::Scene& scene, const GameCameraSettings& settings = {});

// Tells the art service the pixels per world unit the view these settings describe will have on
// the current screen, as the CameraScript will fit it when it starts. A scene calls this before it
// asks for any picture, so pictures are drawn once at the size they are seen at instead of at a
// default density first and again once the camera has fitted.
void FitArtDensity(engine::Engine& engine, const GameCameraSettings& settings);

// A new run starts the view on its target, as the scene's first frame does, and ends any shake: a
// retry must neither sweep down the whole last climb nor start from another place than the first
// run did.
void CutGameCameraToTarget(engine::Engine& engine);

}  // namespace handhold
