/*
 * Lays out a flat course from sprites, then links a camera and a runner to it. The helpers place
 * sky, summit, ground and boulder at fixed world positions worked out from the constants below, so
 * the ground's top, the boulder's centre and the finish agree. BuildCourseScene makes the boulder
 * first because the runner needs its address, then creates the camera rig, the goal and the runner
 * inside one Build call and joins them by reference.
 */
#include "content/scenes/course_scene.h"

#include <string>

#include "content/game/ground_art.h"
#include "content/scenes/course_runner.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tiled_quad.h"
#include "engine/services/art_service.h"
#include "scenery/camera_script.h"
#include "scenery/scroll_and_zoom_camera.h"

namespace handhold {

namespace {

// World units. The view at zoom 1 is the 9 x 16 play area with its bottom-left corner on the
// rig, so the course runs from x = 0 rightwards and the ground lies along the bottom.
constexpr float kCourseLength = 64;
constexpr float kGroundTop = 1.5f;
constexpr float kBoulderSize = 1.3f;
constexpr float kStartX = 2;
// Used for the summit picture, the goal and the runner's stopping point, which would drift apart
// if one were changed alone. The roll is 50 - 2 = 48 units long.
constexpr float kFinishX = 50;
constexpr engine::Vec2 kSkyTile{9, 10};
constexpr int kSkyColumns = 9;
constexpr engine::Vec2 kSummitSize{9, 10};
constexpr int kBackLayer = -10;
constexpr int kSummitLayer = -9;
constexpr int kGroundLayer = -8;
constexpr int kBoulderLayer = 0;
constexpr float kSeamOverlap = 0.04f;

void AddSky(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  engine::SceneObject& sky = scene.CreateObject("Sky");
  const engine::Vec2 size{kSkyTile.x * kSkyColumns, kSkyTile.y * 2};
  // The sky is 9 * 9 = 81 wide and its centre sits at 40.5 - 9 = 31.5, so it runs from x = -9 to
  // 72. The spare tile on the left backs any view that reaches before the start.
  sky.GetTransform().SetPosition({size.x / 2 - kSkyTile.x, size.y / 2, 0});
  auto& quad = sky.AddComponent<engine::TiledQuad>();
  quad.texture = engine::ArtService::Of(engine).Texture("backgrounds/background_sky_1", kSkyTile);
  quad.size = size;
  quad.tiling = {static_cast<float>(kSkyColumns), 2};
  quad.sortingLayer = kBackLayer;
}

void AddFinish(engine::Scene& scene) {
  engine::SceneObject& summit = scene.CreateObject("Finish");
  // The centre is at 1.5 + 5 - 0.5 = 6, which puts the picture's foot at y = 1, half a unit below
  // the ground's top, where the ground's higher layer hides it.
  summit.GetTransform().SetPosition({kFinishX, kGroundTop + kSummitSize.y / 2 - 0.5f, 0});
  auto& sprite = summit.AddComponent<engine::SpriteRenderer>();
  sprite.sprite =
      engine::ArtService::Of(scene.GetEngine()).Texture("backgrounds/summit_1", kSummitSize);
  sprite.size = kSummitSize;
  sprite.sortingLayer = kSummitLayer;
}

void AddGround(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto& art = engine::ArtService::Of(engine);
  // The drawing has to be in the art library before the Texture call below asks for it by name.
  AddGroundArt(art.Library());
  const engine::Vec2 size{GroundArt::kWidth, GroundArt::kHeight};
  const engine::TextureHandle texture = art.Texture(GroundArt::kName, size);
  engine::SceneObject& ground = scene.CreateObject("Ground");
  // The picture's top edge is raised above kGroundTop by the depth of its grass line, so the line
  // itself, not the edge, lies at y = 1.5 where the boulder rests.
  ground.GetTransform().SetPosition({0, kGroundTop + GroundArt::kGrassLineDepth - size.y / 2, 0});
  // One sprite per piece, each a hair wider than its place, so no seam opens between them.
  for (int column = -1; column < kSkyColumns - 1; ++column) {
    engine::SceneObject& piece =
        engine.CreateObject("GroundPiece" + std::to_string(column), &ground);
    piece.GetTransform().SetLocalPosition(
        {GroundArt::kWidth * (static_cast<float>(column) + 0.5f), 0, 0});
    auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = texture;
    sprite.size = {size.x + kSeamOverlap, size.y};
    sprite.sortingLayer = kGroundLayer;
  }
}

engine::SceneObject& AddBoulder(engine::Scene& scene) {
  engine::SceneObject& boulder = scene.CreateObject("Boulder");
  boulder.GetTransform().SetPosition({kStartX, kGroundTop + kBoulderSize / 2, 0});
  auto& sprite = boulder.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = engine::ArtService::Of(scene.GetEngine())
                      .Texture("hazards/rock_2", engine::Vec2{kBoulderSize, kBoulderSize});
  sprite.size = {kBoulderSize, kBoulderSize};
  sprite.sortingLayer = kBoulderLayer;
  return boulder;
}

}  // namespace

void BuildCourseScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  AddSky(scene);
  AddFinish(scene);
  AddGround(scene);
  engine::SceneObject& boulder = AddBoulder(scene);

  engine.Build([&] {
    engine::SceneObject& rigObject = scene.CreateObject("ScrollAndZoomCamera");
    engine::SceneObject& centre = scene.CreateObject("PlayAreaCentre");
    // The camera is a child of the rig and moves with it, while the play area's centre is an
    // object of its own and stays where it is put.
    engine::SceneObject& view = engine.CreateObject("Main Camera", &rigObject);
    view.AddComponent<engine::Camera>();
    auto& cameraScript = view.AddComponent<CameraScript>();
    cameraScript.showDebugMessages = false;
    cameraScript.playAreaCentre = &centre;
    centre.GetTransform().SetPosition(
        {cameraScript.playAreaWidth / 2, cameraScript.playAreaHeight / 2, 0});

    auto& rig = rigObject.AddComponent<ScrollAndZoomCamera>();
    rig.cameraRef = &cameraScript;
    rig.courseLength = kCourseLength;

    engine::SceneObject& goal = scene.CreateObject("Goal");
    // Level with the boulder's centre, 1.5 + 0.65 = 2.15, so the distance between the two is
    // purely horizontal.
    goal.GetTransform().SetPosition({kFinishX, kGroundTop + kBoulderSize / 2, 0});

    auto& runner = scene.CreateObject("CourseRunner").AddComponent<CourseRunner>();
    runner.rig = &rig;
    runner.boulder = &boulder;
    runner.startX = kStartX;
    runner.finishX = kFinishX;
    // Half the drawn size, so that the turn matches the picture; a change to kBoulderSize carries
    // through to the roll.
    runner.boulderRadius = kBoulderSize / 2;
    runner.goal = &goal;
  });
}

}  // namespace handhold
