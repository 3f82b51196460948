#include "content/game/main_menu_scene.h"

#include "content/game/game_scene.h"
#include "content/game/game_scene_layout.h"
#include "content/screens/customise_layout.h"
#include "content/screens/menu_layouts.h"
#include "content/screens/ui_root.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "scenery/background_builder.h"
#include "scenery/game_camera_rig.h"
#include "screens/main_menu_controller.h"

namespace handhold {

void RegisterMainMenuContent(engine::Engine& engine) {
  RegisterMenuScreens(engine);
  RegisterCustomiseScreen(engine);
  engine.Scenes().Register(Main::kMainMenuScene, BuildMainMenuScene);
}

void BuildMainMenuScene(engine::Scene& scene) {
  AddGameMusic(scene);
  // The view stands where a run starts, so the title sits over the same foot of the face.
  // The view follows a still point where the climber would stand, as a run's first frame does.
  engine::SceneObject& standIn = scene.CreateObject("ClimberStart");
  standIn.GetTransform().SetPosition(GameSceneLayout::kClimberStart);
  GameCameraSettings camera;
  camera.follow = &standIn;
  camera.followOffset = GameSceneLayout::kCameraFollowOffset;
  camera.showDebugMessages = false;
  FitArtDensity(scene.GetEngine(), camera);
  BuildGameCamera(scene, camera);
  AddGround(scene);
  BuildBackground(scene, {.position = GameSceneLayout::kClimberStart});
  BuildUiRoot(scene);
  scene.CreateObject("MainMenuController").AddComponent<MainMenuController>();
}

}  // namespace handhold
