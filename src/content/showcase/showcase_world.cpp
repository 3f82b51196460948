/*
 * Fills the scene with the rock face, rocks, coins, birds, fountain and climber, at the places
 * ShowcaseLayout gives. Textures come from the art service, which needs its pixels per unit set
 * beforehand. Once built, the pieces move by themselves: endless tweens turn the rocks and carry
 * the birds and hands, flipbooks swap the coin and bird frames, and a looping path moves the
 * climber. The fountain and the climber are handed back, for the panel and the camera to use.
 */
#include "content/showcase/showcase_world.h"

#include <string>
#include <vector>

#include "content/showcase/looping_path.h"
#include "content/showcase/showcase_layout.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tiled_quad.h"
#include "engine/services/art_service.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"

namespace handhold {

namespace {

using Layout = ShowcaseLayout;

// The name is a bare pointer, so its text must outlive the Picture; string literals do.
struct Picture {
  const char* name;
  engine::Vec2 size;  // world units, as the art manifest gives them
};

// The same size goes to the texture request and to the sprite, so the picture is made for the size
// at which it is drawn.
engine::SpriteRenderer& AddSprite(engine::SceneObject& object, const Picture& picture, int layer,
                                  int order, engine::Color tint = engine::Color::White()) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = engine::ArtService::Of(object.GetEngine()).Texture(picture.name, picture.size);
  sprite.size = picture.size;
  sprite.sortingLayer = layer;
  sprite.sortingOrder = order;
  sprite.color = tint;
  return sprite;
}

// The position is relative to the parent when there is one, and in world space otherwise.
engine::SceneObject& Place(engine::Engine& engine, const std::string& name, engine::Vec3 at,
                           engine::SceneObject* parent = nullptr) {
  engine::SceneObject& object = engine.CreateObject(name, parent);
  if (parent) {
    object.GetTransform().SetLocalPosition(at);
  } else {
    object.GetTransform().SetPosition(at);
  }
  return object;
}

void AddFace(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  // Dirt below, the climb into ice on top: the pieces share the join between them and wrap
  // across, so copies side by side meet too.
  struct Band {
    const char* name;
    const char* picture;
    float bottom;
    float rows;
  };
  // The dirt covers y from -10 to -10 + 3 * 10 = 20, and the single row of ice starts exactly
  // there and ends at 30. Changing the bottom, the row count or the tile height moves the join for
  // both.
  const Band bands[] = {
      {"BackgroundDirt", "backgrounds/background_dirt_1", Layout::kBackgroundBottom,
       Layout::kBackgroundDirtRows},
      {"BackgroundIce", "backgrounds/background_dirt_to_ice_1",
       Layout::kBackgroundBottom + Layout::kBackgroundDirtRows * Layout::kBackgroundTile.y, 1},
  };
  for (const Band& band : bands) {
    const engine::Vec2 size{Layout::kBackgroundTile.x * Layout::kBackgroundColumns,
                            Layout::kBackgroundTile.y * band.rows};
    // Quads are placed by their centre, so half the height is added to the bottom: the dirt's
    // centre is at -10 + 30 / 2 = 5.
    engine::SceneObject& piece = Place(engine, band.name, {0, band.bottom + size.y / 2, 0});
    auto& quad = piece.AddComponent<engine::TiledQuad>();
    quad.texture = engine::ArtService::Of(engine).Texture(band.picture, Layout::kBackgroundTile);
    quad.size = size;
    // The same counts that multiplied the size, which keeps each copy at 9 by 10 units instead of
    // stretching it.
    quad.tiling = {Layout::kBackgroundColumns, band.rows};
    quad.sortingLayer = Layout::kBackgroundLayer;
  }

  struct Patch {
    const char* name;
    const char* picture;
    engine::Vec2 tile;
    engine::Vec3 at;
    float tilesUp;
  };
  const Patch patches[] = {
      {"JaggedPatch", "terrain/terrain_jagged", {2, 1.7f}, Layout::kJagged, 3},
      {"SlipperyPatch", "terrain/terrain_slippery", {2, 2}, Layout::kSlippery, 2},
  };
  for (const Patch& p : patches) {
    auto& quad = Place(engine, p.name, p.at).AddComponent<engine::TiledQuad>();
    quad.texture = engine::ArtService::Of(engine).Texture(p.picture, p.tile);
    // Only the height is repeated: the jagged patch is 2 wide and 3 * 1.7 = 5.1 high, the slippery
    // one 2 by 4.
    quad.size = {p.tile.x, p.tile.y * p.tilesUp};
    quad.tiling = {1, p.tilesUp};
    quad.sortingLayer = Layout::kTerrainLayer;
  }
}

void AddRocks(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  const Picture rocks[] = {{"hazards/rock_1", {1.1f, 1.1f}},
                           {"hazards/rock_2", {1.3f, 1.3f}},
                           {"hazards/rock_3", {1.2f, 1.2f}}};
  for (size_t i = 0; i < Layout::kRocks.size(); ++i) {
    engine::SceneObject& rock = Place(engine, "Rock" + std::to_string(i), Layout::kRocks[i]);
    // One order per picture, so rocks of the same picture sit together in the draw order.
    const auto kind = static_cast<int>(i % 3);
    AddSprite(rock, rocks[kind], Layout::kPickupLayer, kind);
    // Neighbours in the list turn opposite ways, and each takes a second longer than the last,
    // from 7 to 12 seconds, so they don't turn in step. A full turn at constant speed ends as it
    // began, so the restart shows no jump.
    const float turn = i % 2 == 0 ? 360.0f : -360.0f;
    engine::TweenLocalRotation(rock.GetTransform(), turn, 7.0f + static_cast<float>(i))
        ->SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Restart);
  }
}

void AddCoins(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto& art = engine::ArtService::Of(engine);
  const engine::Vec2 size{0.6f, 0.6f};
  // Loaded once and given to all the coins; the four frames last 0.4 s at 10 a second.
  std::vector<engine::TextureHandle> spin;
  for (const char* frame : {"pickups/coin_1", "pickups/coin_2", "pickups/coin_3", "pickups/coin_4"})
    spin.push_back(art.Texture(frame, size));
  for (size_t i = 0; i < Layout::kCoins.size(); ++i) {
    const engine::Vec2 at = Layout::kCoins[i];
    engine::SceneObject& coin = Place(engine, "Coin" + std::to_string(i), {at.x, at.y, 0});
    // Order 3 comes after the rocks' 0 to 2 in the same layer; the birds take 4.
    AddSprite(coin, {"pickups/coin_1", size}, Layout::kPickupLayer, 3);
    auto& animator = coin.AddComponent<engine::SpriteFlipbook>();
    animator.frames = spin;
    animator.framesPerSecond = 10;
  }
}

void AddBirds(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto& art = engine::ArtService::Of(engine);
  const engine::Vec2 size{1.2f, 0.9f};
  // Wings up, level, down, level.
  std::vector<engine::TextureHandle> flap;
  // Four frames from three pictures: the level one is used twice, so the wings pass through it
  // both ways.
  for (const char* frame :
       {"hazards/bird_1", "hazards/bird_3", "hazards/bird_2", "hazards/bird_3"}) {
    flap.push_back(art.Texture(frame, size));
  }
  for (size_t i = 0; i < Layout::kBirdHeights.size(); ++i) {
    // Even birds start at the left edge and odd ones at the right; the tween's target is the same
    // distance on the other side.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    engine::SceneObject& bird = Place(engine, "Bird" + std::to_string(i),
                                      {side * Layout::kBirdReach, Layout::kBirdHeights[i], 0});
    engine::SpriteRenderer& sprite =
        AddSprite(bird, {"hazards/bird_1", size}, Layout::kPickupLayer, 4);
    // The picture faces left: mirrored while it flies right.
    sprite.flipX = side < 0;
    auto& animator = bird.AddComponent<engine::SpriteFlipbook>();
    animator.frames = flap;
    animator.framesPerSecond = 10;
    // The callback can be called long after this function returns, so it holds a Ref and checks it
    // rather than keeping a bare pointer to the sprite.
    engine::Ref<engine::SpriteRenderer> look(&sprite);
    // Yoyo plays each second crossing backwards, so a step ends at an edge every 3.5 seconds.
    // Flipping the picture there keeps the bird facing the way it flies.
    engine::TweenLocalPosition(bird.GetTransform(),
                               {-side * Layout::kBirdReach, Layout::kBirdHeights[i], 0},
                               Layout::kBirdCrossingSeconds)
        ->SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo)
        .OnStepComplete([look] {
          if (engine::SpriteRenderer* s = look.Get()) s->flipX = !s->flipX;
        });
  }
}

engine::ParticleSystem& AddFountain(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto& sparks =
      Place(engine, "Fountain", Layout::kFountain).AddComponent<engine::ParticleSystem>();
  sparks.texture =
      engine::ArtService::Of(engine).Texture("effects/sparkle", engine::Vec2{0.3f, 0.3f});
  engine::ParticleSettings& s = sparks.settings;
  s.lifetimeMin = 1.2f;
  s.lifetimeMax = 1.7f;
  // Against a gravity of 8, a spark leaving at 5.5 rises 5.5 * 5.5 / 16, about 1.9 units, and one
  // leaving at 8 rises 4.
  s.velocityMin = {-1.3f, 5.5f};
  s.velocityMax = {1.3f, 8.0f};
  s.gravity = {0, -8};
  s.startColor = Layout::kAccent;
  s.startSize = 0.34f;
  s.endSize = 0.12f;
  s.emissionRate = Layout::kFountainRate;
  s.looping = true;
  // Room for the slider's top rate: 200 sparks a second living at most 1.7 s make about 340 at
  // once. Raising the rate or the lifetime needs this checked again.
  s.maxParticles = 512;
  sparks.sortingLayer = Layout::kEffectLayer;
  sparks.playOnStart = true;
  return sparks;
}

// A hand reaching up open, gripping at the top and pulling down, over and over.
void AddHand(engine::Engine& engine, engine::SceneObject& climber, const char* name, float x,
             bool mirrored, float startDelay) {
  auto& art = engine::ArtService::Of(engine);
  const engine::Vec2 size{0.7f, 0.7f};
  const engine::TextureHandle open = art.Texture("climber/hand_classic_open", size);
  const engine::TextureHandle clasped = art.Texture("climber/hand_classic_clasped", size);
  // Both points are relative to the climber, so the hand's reach stays the same while the body
  // travels along its path.
  const engine::Vec3 low{x, 1.35f, 0};
  const engine::Vec3 high{x, 2.15f, 0};
  engine::SceneObject& hand = Place(engine, name, low, &climber);
  engine::SpriteRenderer& sprite =
      AddSprite(hand, {"climber/hand_classic_open", size}, Layout::kHandLayer, 0, Layout::kSkin);
  sprite.flipX = mirrored;
  engine::Ref<engine::SpriteRenderer> look(&sprite);
  // Makes a callback that swaps the hand's picture. It captures the Ref and the texture handle by
  // value, so nothing in it points at this function's locals after they are gone.
  auto show = [look](engine::TextureHandle picture) {
    return [look, picture] {
      if (engine::SpriteRenderer* s = look.Get()) s->sprite = picture;
    };
  };
  auto& tweens = engine::TweenSystem::Of(engine);
  std::shared_ptr<engine::Sequence> climb = tweens.CreateSequence(hand);
  // Order matters here: the hand opens before it rises and clasps before it comes down. One round
  // is 0.45 + 0.45 = 0.9 s and ends at the low point, where the next begins.
  climb->AppendCallback(show(open))
      .Append(engine::TweenLocalPosition(hand.GetTransform(), high, 0.45f))
      .AppendCallback(show(clasped))
      .Append(engine::TweenLocalPosition(hand.GetTransform(), low, 0.45f));
  climb->SetDelay(startDelay).SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Restart);
}

engine::SceneObject& AddClimber(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  engine::SceneObject& climber = scene.CreateObject("Climber");
  auto& path = climber.AddComponent<LoopingPath>();
  path.waypoints.assign(Layout::kClimberPath.begin(), Layout::kClimberPath.end());
  path.speed = Layout::kClimberSpeed;
  // Puts the climber on its first waypoint straight away, so it starts out on the path.
  climber.GetTransform().SetPosition({Layout::kClimberPath[0].x, Layout::kClimberPath[0].y, 0});

  // Positions from the torso's centre, as the art manifest places the pieces.
  struct Piece {
    const char* name;
    Picture picture;
    engine::Vec3 at;
    int order;
    bool skin;
  };
  // Orders stack the pieces within the climber's layer: torso, face, eyes and mouth, then hat. The
  // hands use a higher layer and so draw over them all. The skin flag tints the face; the other
  // pieces get white.
  const Piece pieces[] = {
      {"Torso", {"climber/climber_body", {1.6f, 1.32f}}, {0, 0, 0}, 0, false},
      {"Face", {"climber/climber_face", {1.4f, 1.3f}}, {0, 1.05f, 0}, 1, true},
      {"RightEye", {"climber/climber_eye_right", {0.42f, 0.42f}}, {-0.25f, 1.13f, 0}, 2, false},
      {"LeftEye", {"climber/climber_eye_left", {0.42f, 0.42f}}, {0.25f, 1.13f, 0}, 2, false},
      {"Mouth", {"climber/climber_mouth_happy", {0.6f, 0.4f}}, {0, 0.73f, 0}, 2, false},
      {"Hat", {"climber/body_accessory_hat1", {1.48f, 0.9f}}, {0, 1.72f, 0}, 3, false},
  };
  for (const Piece& p : pieces) {
    engine::SceneObject& piece = Place(engine, p.name, p.at, &climber);
    AddSprite(piece, p.picture, Layout::kClimberLayer, p.order,
              p.skin ? Layout::kSkin : engine::Color::White());
  }
  // Facing the player: its right hand is on the screen's left.
  AddHand(engine, climber, "RightHand", -1.05f, false, 0);
  // The delay is half of the 0.9 s round, so this hand first reaches up as the other starts to
  // pull down.
  AddHand(engine, climber, "LeftHand", 1.05f, true, 0.45f);
  return climber;
}

}  // namespace

ShowcaseWorld BuildShowcaseWorld(engine::Scene& scene) {
  AddFace(scene);
  AddRocks(scene);
  AddCoins(scene);
  AddBirds(scene);
  ShowcaseWorld world;
  world.fountain = &AddFountain(scene);
  world.climber = &AddClimber(scene);
  return world;
}

}  // namespace handhold
