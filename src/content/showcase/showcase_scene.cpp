/*
 * Puts the showcase together in order of need: the world first, then the cameras, which follow its
 * climber, then the panel, which controls the world's fountain and the cameras' shake. The art
 * service gets its resolution before any of them, because the world builder asks it for textures.
 */
#include "content/showcase/showcase_scene.h"

#include "content/showcase/periodic_shake.h"
#include "content/showcase/showcase_layout.h"
#include "content/showcase/showcase_panel_builder.h"
#include "content/showcase/showcase_world.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"

namespace handhold {

namespace {

using Layout = ShowcaseLayout;

PeriodicShake& AddCamera(engine::Scene& scene, engine::SceneObject& target) {
  engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = Layout::kViewHalfHeight;
  cameraObject.AddComponent<engine::CameraBrain>();

  engine::SceneObject& rig = scene.CreateObject("Virtual Camera");
  auto& virtualCamera = rig.AddComponent<engine::VirtualCamera>();
  virtualCamera.follow = &target;
  virtualCamera.lens.orthographicSize = Layout::kViewHalfHeight;
  engine::FollowStage follow;
  follow.followOffset = Layout::kFollowOffset;
  follow.damping = Layout::kFollowDamping;
  virtualCamera.AddFollowStage(follow);
  engine::NoiseStage noise;
  // Still at first. PeriodicShake, added to this same object below, finds the stage through the
  // virtual camera and sets this gain on each update.
  noise.amplitudeGain = 0;
  noise.profile.amplitude = Layout::kShakeAmplitude;
  noise.profile.frequency = Layout::kShakeFrequency;
  virtualCamera.AddNoiseStage(noise);
  return rig.AddComponent<PeriodicShake>();
}

}  // namespace

void BuildShowcaseScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  // Pictures are rasterised for the pixels a world unit covers on this screen.
  const auto& render = engine.System<engine::RenderSystem>();
  // The view is two half heights tall, 16 units, so a target 1920 pixels high gives 1920 / 16 =
  // 120 pixels per unit.
  engine::ArtService::Of(engine).SetPixelsPerUnit(static_cast<float>(render.TargetHeight()) /
                                                  (2 * Layout::kViewHalfHeight));

  const ShowcaseWorld world = BuildShowcaseWorld(scene);
  PeriodicShake& shake = AddCamera(scene, *world.climber);
  BuildShowcasePanel(scene, *world.fountain, shake);
}

}  // namespace handhold
