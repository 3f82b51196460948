/*
 * Sets up a physics scene that keeps itself going with a fixed set of twelve rocks. The builder
 * places the camera, the wall, four static ledges and two side walls, then drops in the rocks,
 * each with a body, a circle collider, a sprite and a recycler. From then on physics moves the
 * rocks, and each recycler watches its own body in the fixed tick and lifts it back to the top, so
 * no rock is created or destroyed while the scene runs.
 */
#include "content/scenes/falling_rocks_scene.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tiled_quad.h"
#include "engine/services/art_service.h"

namespace handhold {

namespace {

constexpr float kViewHalfHeight = 8;  // the 9 x 16 play area

// Centre, width and tilt of one shelf. Left shelves tilt by -18 and right ones by 18, so each
// slopes down towards the middle.
struct Ledge {
  float x, y, width, angle;
};
// Tilted shelves so rocks roll off one onto the next instead of piling up.
constexpr std::array<Ledge, 4> kLedges = {{
    {-2.0f, 3.5f, 4.0f, -18.0f},
    {2.2f, 0.5f, 4.0f, 18.0f},
    {-2.0f, -2.5f, 4.0f, -18.0f},
    {2.0f, -5.5f, 4.0f, 18.0f},
}};

void AddRock(engine::Scene& scene, int index, engine::ArtService& art) {
  static constexpr std::array<const char*, 3> kPictures = {"hazards/rock_1", "hazards/rock_2",
                                                           "hazards/rock_3"};
  // Sizes cycle through 0.8 to 1.2 in fives and pictures in threes, so the twelve rocks all differ
  // in their pairing. Rock 7 is 1.0 across and uses the second picture.
  const float size = 0.8f + 0.1f * static_cast<float>(index % 5);
  engine::SceneObject& rock = scene.CreateObject("Rock" + std::to_string(index));
  // Spread over the top and across time, so they arrive one by one.
  rock.GetTransform().SetPosition(
      {-3.2f + 1.6f * static_cast<float>(index % 5), 9.0f + 2.2f * static_cast<float>(index), 0});
  auto& body = rock.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
  body.SetAngularDamping(0.2f);
  // A radius of 0.45 of the size keeps the collider slightly inside the picture.
  auto& shape = rock.AddComponent<engine::CircleCollider>(size * 0.45f);
  shape.SetBounciness(0.25f);
  shape.SetFriction(0.2f);
  auto& sprite = rock.AddComponent<engine::SpriteRenderer>();
  sprite.size = {size, size};
  sprite.sprite = art.Texture(kPictures[index % kPictures.size()], sprite.size);
  sprite.sortingOrder = 10;
  auto& recycler = rock.AddComponent<RockRecycler>();
  recycler.bottom = -kViewHalfHeight - 1;
  recycler.top = kViewHalfHeight + 1;
}

}  // namespace

// Does nothing for a rock without a body or one still above `bottom`. Successive returns of a rock
// step through x = -3, -1.5, 0, 1.5 and 3, then start over.
void RockRecycler::FixedUpdate() {
  auto* body = GetObject().GetComponent<engine::RigidBody>();
  if (!body || body->Position().y > bottom) return;
  const float x = -3.0f + 1.5f * static_cast<float>(recycled % 5);
  GetTransform().SetPosition({x, top, 0});
  // Without clearing both speeds the rock would come back still falling and spinning as fast as
  // when it left.
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  ++recycled;
}

void BuildFallingRocksScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto& art = engine::ArtService::Of(engine);

  engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = kViewHalfHeight;

  // The rock face behind everything: one dirt picture, tiled up the view.
  engine::SceneObject& wall = scene.CreateObject("Wall");
  auto& face = wall.AddComponent<engine::TiledQuad>();
  face.size = {9, 16};
  face.tiling = {1, 1};
  face.texture = art.Texture("backgrounds/background_dirt_1", face.size);
  face.sortingLayer = -10;

  for (size_t i = 0; i < kLedges.size(); ++i) {
    const Ledge& l = kLedges[i];
    engine::SceneObject& ledge = scene.CreateObject("Ledge" + std::to_string(i));
    ledge.GetTransform().SetPosition({l.x, l.y, 0});
    ledge.GetTransform().SetRotation(l.angle);
    ledge.AddComponent<engine::RigidBody>(engine::BodyType::Static);
    ledge.AddComponent<engine::BoxCollider>(engine::Vec2{l.width, 0.4f});
    auto& look = ledge.AddComponent<engine::TiledQuad>();
    look.size = {l.width, 0.5f};
    // One repeat for each 2 units of width keeps the picture unstretched: a ledge 4 wide shows it
    // twice.
    look.tiling = {l.width / 2.0f, 1};
    look.texture = art.Texture("terrain/terrain_unclimbable", engine::Vec2{2.0f, 0.5f});
  }

  // Invisible sides keep the rocks on the face.
  for (float side : {-1.0f, 1.0f}) {
    engine::SceneObject& edge = scene.CreateObject(side < 0 ? "LeftEdge" : "RightEdge");
    // With a width of 0.5 the inner faces lie at 4.5 either side, the edges of the 9-wide view.
    edge.GetTransform().SetPosition({side * 4.75f, 0, 0});
    edge.AddComponent<engine::RigidBody>(engine::BodyType::Static);
    edge.AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 40});
  }

  for (int i = 0; i < 12; ++i) AddRock(scene, i, art);
}

}  // namespace handhold
