/*
 * Builds the scene a run takes place in, and supplies the ground and music that another scene can
 * add too. BuildGameScene works in order of need: music, then the climber, then the camera that
 * follows it, then the objects that hang under the virtual camera and travel with the view.
 * Templates are registered next, and what they return is used inside the engine.Build callback,
 * where the screens, input, run manager, wind, spawners and background are made and wired together
 * by pointer. The sounds come from the one bank that GameSounds returns.
 */
#include "content/game/game_scene.h"

#include <string>

#include "audio/game_audio.h"
#include "audio/music_player.h"
#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "content/audio/sound_bank.h"
#include "content/game/game_scene_layout.h"
#include "content/game/game_sounds.h"
#include "content/game/ground_art.h"
#include "content/screens/end_screens_layout.h"
#include "content/screens/main_game_ui_layout.h"
#include "content/screens/ui_root.h"
#include "content/tutorial/tutorial_sections.h"
#include "core/main.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_store.h"
#include "engine/services/art_service.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/floor.h"
#include "mountain/game_manager.h"
#include "mountain/kill_area.h"
#include "mountain/mountain_templates.h"
#include "mountain/mountain_top.h"
#include "mountain/object_spawner.h"
#include "mountain/terrain_templates.h"
#include "mountain/wind.h"
#include "scenery/background_builder.h"
#include "scenery/background_manager.h"
#include "scenery/game_camera_rig.h"
#include "scenery/screen_flash_overlay.h"
#include "screens/main_game_ui.h"
#include "screens/result_screen.h"

namespace handhold {

namespace {

using Layout = GameSceneLayout;

// The floor: a static trigger under the climber's start that sends a falling climber back.
void AddFloor(engine::Scene& scene) {
  engine::SceneObject& floor = scene.CreateObject("Floor");
  // The position is the box's centre, so half the height comes off the top edge: 2.2 - 6 / 2 =
  // -0.8, and the box reaches from -3.8 up to 2.2.
  floor.GetTransform().SetPosition({0, Layout::kFloorTop - Layout::kFloorSize.y / 2, 0});
  auto& shape = floor.AddComponent<engine::BoxCollider>(Layout::kFloorSize);
  shape.SetTrigger(true);
  shape.SetCollisionFilter(Layout::kFloorCategory, Layout::kDefaultCategory);
  floor.AddComponent<Floor>();
}

// A kill area riding with the view: a kinematic trigger, so it sees what it sweeps over.
void AddKillArea(engine::Engine& engine, engine::SceneObject& view, const char* name,
                 engine::Vec3 offset, engine::Vec2 size) {
  engine::SceneObject& area = engine.CreateObject(name, &view);
  // Offsets are from the view's centre. The bottom area sits at y -15 and is 6 high, so its upper
  // edge is 12 below the centre, clear of the birds, which enter no lower than 10 below it (anchor
  // 10, minus 20).
  area.GetTransform().SetLocalPosition(offset);
  area.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
  auto& shape = area.AddComponent<engine::BoxCollider>(size);
  shape.SetTrigger(true);
  shape.SetCollisionFilter(Layout::kKillAreaCategory, Layout::kDefaultCategory);
  area.AddComponent<KillArea>();
}

}  // namespace

// The grassy ground under the face, in front of the wall, one piece per wall column. Pieces
// overlap by a hair so no seam shows where an edge falls between pixels.
void AddGround(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto& art = engine::ArtService::Of(engine);
  // Has to come before the Texture call, which asks for the picture by the same name.
  AddGroundArt(art.Library());
  const engine::Vec2 size{GroundArt::kWidth, GroundArt::kHeight};
  const engine::TextureHandle texture = art.Texture(GroundArt::kName, size);
  // Drawn a hair larger than its pixels (the overlap): nearest sampling keeps that a plain copy.
  if (engine::Renderer* renderer = engine.System<engine::RenderSystem>().GetRenderer()) {
    renderer->Textures().SetScaleMode(texture, SDL_ScaleModeNearest);
  }
  engine::SceneObject& ground = scene.CreateObject("Ground");
  // The picture's top edge stands above the foot of the wall by the depth of the grass line: 1.4 +
  // 0.5 = 1.9. Its centre is then at 1.9 - 3 / 2 = 0.4.
  const float top = Layout::kGroundTop + GroundArt::kGrassLineDepth;
  ground.GetTransform().SetPosition({0, top - GroundArt::kHeight / 2, 0});
  // Integer division drops the half, so 5 columns run from -2 to 2, with pieces at x -18, -9, 0, 9
  // and 18. Keep the count odd if it is to match the pieces made, as 4 would also run from -2 to
  // 2.
  for (int column = -Layout::kGroundColumns / 2; column <= Layout::kGroundColumns / 2; ++column) {
    engine::SceneObject& piece =
        scene.GetEngine().CreateObject("GroundPiece" + std::to_string(column), &ground);
    piece.GetTransform().SetLocalPosition({GroundArt::kWidth * static_cast<float>(column), 0, 0});
    auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = texture;
    sprite.size = {size.x + Layout::kSeamOverlap, size.y};
    sprite.sortingLayer = Layout::kGroundSortingLayer;
  }
}

namespace {

void AddMusic(engine::Scene& scene) {
  const SoundBank& sounds = GameSounds();
  // The clips are passed by position, so their order here decides which one serves as which track.
  MusicTracks tracks{sounds.Music("title"), sounds.Music("tute"), sounds.Music("gameOver"),
                     sounds.Music("regularClimb"), sounds.Music("dramaticClimb")};
  AddMusicPlayer(scene.CreateObject("Music"), tracks);
}

}  // namespace

void AddGameMusic(engine::Scene& scene) {
  AddMusic(scene);
}

void RegisterGameContent(engine::Engine& engine) {
  engine.Scenes().Register(Main::kGameScene, BuildGameScene);
}

void BuildGameScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();

  AddMusic(scene);

  GameCameraSettings cameraSettings;
  cameraSettings.followOffset = Layout::kCameraFollowOffset;
  cameraSettings.showDebugMessages = false;
  FitArtDensity(engine, cameraSettings);

  PlayerCharacter& climber = BuildClimber(engine);
  // startPos is a value of its own beside the transform; both get the same point so that they
  // agree from the start.
  climber.startPos = Layout::kClimberStart;
  climber.GetTransform().SetPosition(Layout::kClimberStart);
  // Set before BuildGameCamera, which receives the settings with the climber already in them. With
  // the offset, the followed point is at y 3 + 4 = 7.
  cameraSettings.follow = &climber.GetObject();
  GameCameraRig rig = BuildGameCamera(scene, cameraSettings);
  BuildScreenFlash(scene);

  // What rides with the view hangs under the virtual camera, which is where the view is before a
  // hit shakes it: the shake is for the eye, and must not move where things appear or vanish.
  engine::SceneObject& view = rig.virtualCamera.GetObject();
  AddKillArea(engine, view, "KillAreaBottom", Layout::kKillAreaBottom, Layout::kKillAreaBottomSize);
  AddKillArea(engine, view, "KillAreaLeft", {-Layout::kKillAreaSideX, 0, 0},
              Layout::kKillAreaSideSize);
  AddKillArea(engine, view, "KillAreaRight", {Layout::kKillAreaSideX, 0, 0},
              Layout::kKillAreaSideSize);
  // The object spawner stands above the view's top edge, travelling with it; the wind beside it.
  engine::SceneObject& spawnerAnchor = engine.CreateObject("SpawnerAnchor", &view);
  spawnerAnchor.GetTransform().SetLocalPosition(Layout::kSpawnerAnchor);
  const SoundBank& sounds = GameSounds();
  const MountainTemplates mountain = RegisterMountainTemplates(
      engine, {sounds.Effect("rockImpact"), sounds.Effect("birdImpact"), sounds.Effect("coin"),
               sounds.Effect("herb"), sounds.Effect("powerup"), sounds.Effect("wind")});

  const TerrainTemplates terrain = RegisterTerrainTemplates(engine);
  const TutorialSections tutorial = RegisterTutorialSections(engine);

  AddFloor(scene);
  AddGround(scene);

  // The callback captures this function's locals by reference, among them the mountain and terrain
  // templates, so it must run before BuildGameScene returns.
  engine.Build([&] {
    RegisterEndScreens(engine);
    BuildUiRoot(scene);
    MainGameUI& hud = BuildMainGameUI(scene);
    engine::SceneObject& input = scene.CreateObject("PlayerController");
    input.AddComponent<SwipeInputManager>();
    auto& controller = input.AddComponent<PlayerController>();
    controller.controlledCharacter = &climber;

    engine::SceneObject& run = scene.CreateObject("GameManager");
    auto& gameManager = run.AddComponent<GameManager>();
    gameManager.playerController = &controller;
    gameManager.gameUI = &hud;
    // A static member, not one per screen, so each build of this scene has to point it at its own
    // manager.
    ResultScreen::gameManager = &gameManager;
    gameManager.mountainFullyCLimbedSoundEffect = GameSounds().Effect("mountainClimbed");
    // Made before the object spawner, which takes a pointer to it.
    Wind& wind = BuildWind(engine, view, sounds.Effect("wind"));
    gameManager.spawner = &BuildObjectSpawner(spawnerAnchor, mountain, &wind);
    gameManager.mountainTop = &BuildMountainTop(engine);

    gameManager.backgroundManager = &BuildBackground(scene, {.position = Layout::kClimberStart});
    gameManager.terrainSpawner = &BuildDifficultTerrainSpawner(engine, terrain, view);
    BuildTutorialManager(scene, tutorial);
  });
}

}  // namespace handhold
