/*
 * Stores one builder function per template name, and builds the spawner, the wind and the summit
 * picture as live objects straight away. A builder runs when an object is made from its template:
 * it gets the bare root object and adds the collider, sprites and behaviour, with the sounds and
 * burst handles it copied at registration. The handles then go to the object spawner, which makes
 * the hazards and pickups from them. The small helpers at the top keep the size, layer and texture
 * of a sprite in step.
 */
#include "mountain/mountain_templates.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_flipbook.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"
#include "mountain/bird.h"
#include "mountain/burst_effect.h"
#include "mountain/coin.h"
#include "mountain/damaging_object.h"
#include "mountain/gust_art.h"
#include "mountain/herb.h"
#include "mountain/mountain_top.h"
#include "mountain/object_spawner.h"
#include "mountain/powerup.h"
#include "mountain/wind.h"

namespace handhold {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

struct Picture {
  const char* name;
  Vec2 size;
};

// BuildRock takes the index modulo the length of this list, so a rock picture can be added here
// without touching the builder.
constexpr std::array<Picture, 3> kRocks = {{
    {"hazards/rock_1", {1.1f, 1.1f}},
    {"hazards/rock_2", {1.3f, 1.3f}},
    {"hazards/rock_3", {1.2f, 1.2f}},
}};
// Every rock hits alike whatever it looks like, so a run plays the same with any picture.
constexpr float kRockHitRadius = 0.45f;
constexpr Vec2 kBirdSize{1.2f, 0.9f};
constexpr Vec2 kBirdHitSize{1.0f, 0.55f};
// Wings up, level, down, level.
constexpr std::array<const char*, 4> kBirdFrames = {"hazards/bird_1", "hazards/bird_3",
                                                    "hazards/bird_2", "hazards/bird_3"};
constexpr float kBirdFlapsPerSecond = 10;
constexpr Vec2 kCoinSize{0.6f, 0.6f};
constexpr std::array<const char*, 4> kCoinFrames = {"pickups/coin_1", "pickups/coin_2",
                                                    "pickups/coin_3", "pickups/coin_4"};
constexpr float kCoinFramesPerSecond = 8;
constexpr Vec2 kHerbSize{0.8f, 0.8f};
constexpr Vec2 kPowerupSize{0.9f, 0.9f};
constexpr std::array<const char*, 3> kPowerupRings = {
    "pickups/powerup_ring_outer", "pickups/powerup_ring_inner", "pickups/powerup_ring_innermost"};
constexpr std::array<const char*, 3> kPowerupRingNames = {"OuterRing", "InnerRing",
                                                          "InnermostRing"};
constexpr Vec2 kBurstSize{1.0f, 1.0f};
constexpr Vec2 kSparkleSize{0.3f, 0.3f};
constexpr Vec2 kSummitSize{9, 10};
constexpr std::array<const char*, 2> kSummits = {"backgrounds/summit_1", "backgrounds/summit_2"};

// The gust stands at the side of the 9-wide play area.
constexpr float kWindSideX = 4.5f;

engine::TextureHandle Texture(SceneObject& object, std::string_view name, Vec2 size) {
  return engine::ArtService::Of(object.GetEngine()).Texture(name, size);
}

// The one size serves both the sprite and the texture request, so a picture is fetched for the
// size it is shown at.
engine::SpriteRenderer& AddSprite(SceneObject& object, std::string_view picture, Vec2 size,
                                  int order = MountainDrawOrder::kObjectOrder) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.size = size;
  sprite.sprite = Texture(object, picture, size);
  sprite.sortingLayer = MountainDrawOrder::kObjectLayer;
  sprite.sortingOrder = order;
  return sprite;
}

// Fetches the frames at the sprite's size, so that size must be set before this is called. The
// flipbook then works on this same sprite, which the caller may also hand to another component.
engine::SpriteFlipbook& AddFlipbook(SceneObject& object, engine::SpriteRenderer& sprite,
                                    const std::array<const char*, 4>& frames,
                                    float framesPerSecond) {
  auto& book = object.AddComponent<engine::SpriteFlipbook>();
  book.target = &sprite;
  book.framesPerSecond = framesPerSecond;
  for (const char* frame : frames) book.frames.push_back(Texture(object, frame, sprite.size));
  return book;
}

// A pickup sits still where it was placed and is found by the climber's moving triggers.
template <class Shape, class... Args>
void AddTrigger(SceneObject& object, Args&&... args) {
  object.AddComponent<Shape>(std::forward<Args>(args)...).SetTrigger(true);
}

struct BurstLook {
  Color colour;
  int sparkles;
  float speed;
  float gravity;
};

// The velocity limits mirror each other around zero, so the sparkles scatter to all sides of the
// centre; only the look's gravity gives a burst a direction.
void BuildBurst(SceneObject& root, const BurstLook& look) {
  auto& particles = root.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles.settings;
  s.lifetimeMin = 0.25f;
  s.lifetimeMax = 0.5f;
  s.velocityMin = {-look.speed, -look.speed};
  s.velocityMax = {look.speed, look.speed};
  s.gravity = {0, look.gravity};
  s.startColor = look.colour;
  s.startSize = 0.3f;
  s.endSize = 0.06f;
  s.burstCount = look.sparkles;
  s.duration = 0;
  particles.texture = Texture(root, "effects/sparkle", kSparkleSize);
  // One above the ring, so the sparkles (31) draw over it (30).
  particles.sortingOrder = MountainDrawOrder::kBurstOrder + 1;

  SceneObject& ringObject = root.GetEngine().CreateObject("Ring", &root);
  auto& ring = AddSprite(ringObject, "effects/burst", kBurstSize, MountainDrawOrder::kBurstOrder);
  auto& burst = root.AddComponent<BurstEffect>();
  burst.particles = &particles;
  burst.ring = &ring;
}

void BuildRock(SceneObject& root, const MountainTemplates& t,
               const std::shared_ptr<engine::AudioClip>& sound, int pictureIndex) {
  // The index keeps growing and wraps here: 0, 1 and 2 give the three pictures, and 3 gives the
  // first again.
  const Picture& picture = kRocks[pictureIndex % kRocks.size()];
  auto& body = root.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
  AddTrigger<engine::CircleCollider>(root, kRockHitRadius);
  AddSprite(root, picture.name, picture.size);
  auto& hazard = root.AddComponent<DamagingObject>();
  // Only rocks ask for a random turn; the bird's builder leaves this setting alone.
  hazard.allowRandomRotation = true;
  hazard.impactSound = sound;
  hazard.collideEffectPrefab = t.rockBurst;
  // Outside the endless climb a rock falls with the template's own factor.
  body.SetGravityScale(hazard.baseGravityScale);
}

void BuildBird(SceneObject& root, const MountainTemplates& t,
               const std::shared_ptr<engine::AudioClip>& sound) {
  // Kinematic, so gravity does not pull the bird down as it does a rock.
  root.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
  AddTrigger<engine::BoxCollider>(root, kBirdHitSize);
  auto& sprite = AddSprite(root, kBirdFrames[0], kBirdSize);
  AddFlipbook(root, sprite, kBirdFrames, kBirdFlapsPerSecond);
  auto& hazard = root.AddComponent<DamagingObject>();
  hazard.impactSound = sound;
  hazard.collideEffectPrefab = t.birdBurst;
  // The flipbook and the bird share this one sprite: the first changes its frames while the second
  // holds it for its own use.
  root.AddComponent<Bird>().spriteRenderer = &sprite;
}

void BuildCoin(SceneObject& root, const MountainTemplates& t,
               const std::shared_ptr<engine::AudioClip>& sound) {
  // Half the picture's width, so the 0.3 circle just fits inside the 0.6 square; the herb and the
  // powerup follow the same rule.
  AddTrigger<engine::CircleCollider>(root, kCoinSize.x / 2);
  auto& sprite = AddSprite(root, kCoinFrames[0], kCoinSize);
  AddFlipbook(root, sprite, kCoinFrames, kCoinFramesPerSecond);
  auto& coin = root.AddComponent<Coin>();
  coin.collectionSound = sound;
  coin.collideEffectPrefab = t.coinBurst;
}

void BuildHerb(SceneObject& root, const MountainTemplates& t,
               const std::shared_ptr<engine::AudioClip>& sound) {
  AddTrigger<engine::CircleCollider>(root, kHerbSize.x / 2);
  auto& sprite = AddSprite(root, "pickups/herb_health", kHerbSize);
  auto& herb = root.AddComponent<Herb>();
  herb.spriteRenderer = &sprite;
  // Both pictures are fetched now because the kind of herb is settled only after the object
  // exists, when the spawner calls Init. Until then the sprite shows the health picture.
  herb.staminaPicture = Texture(root, "pickups/herb_stamina", kHerbSize);
  herb.healthPicture = sprite.sprite;
  herb.collectionSound = sound;
  herb.collideEffectPrefab = t.pickupBurst;
}

// The root carries the trigger and the behaviour but no sprite of its own; the picture is made of
// three child objects, one for each ring.
void BuildPowerup(SceneObject& root, const MountainTemplates& t,
                  const std::shared_ptr<engine::AudioClip>& sound) {
  AddTrigger<engine::CircleCollider>(root, kPowerupSize.x / 2);
  auto& powerup = root.AddComponent<Powerup>();
  // Matched by index with kPowerupRings and kPowerupRingNames, so the three lists must keep the
  // same order and length. The draw order rises with the index (10, 11, 12), which puts each
  // smaller ring over the larger one.
  engine::Ref<engine::SpriteRenderer>* rings[] = {&powerup.outerSprite, &powerup.innerSprite,
                                                  &powerup.innererSprite};
  for (size_t i = 0; i < kPowerupRings.size(); ++i) {
    SceneObject& ring = root.GetEngine().CreateObject(kPowerupRingNames[i], &root);
    *rings[i] = &AddSprite(ring, kPowerupRings[i], kPowerupSize,
                           MountainDrawOrder::kObjectOrder + static_cast<int>(i));
  }
  powerup.collectionSound = sound;
  powerup.collideEffectPrefab = t.pickupBurst;
  // Needs the ring references set above. It gives the powerup the look of the type it starts with;
  // the spawner sets the real type afterwards and calls this again.
  powerup.SetAppearanceAndDuration();
}

}  // namespace

// The builders capture the handles and sounds by value, so they see only what was filled in before
// their own registration. A burst registered after the rock would leave the rock with an empty
// burst handle. The copied sound pointers also keep the clips alive as long as the builders are
// stored.
MountainTemplates RegisterMountainTemplates(engine::Engine& engine, const MountainSounds& sounds) {
  engine::TemplateRegistry& registry = engine.Templates();
  MountainTemplates t;
  // Bursts first: the hazards and pickups name them.
  t.rockBurst = registry.Register(MountainTemplates::kRockBurst, [](SceneObject& root) {
    // The values are colour, sparkle count, speed and gravity. Rock chips fall fastest (-6) and
    // the bird's more slowly (-3), while coin and pickup sparkles spread without falling.
    BuildBurst(root, {Color::FromHex(0x9A6B4A), 10, 2.5f, -6});
  });
  t.birdBurst = registry.Register(MountainTemplates::kBirdBurst, [](SceneObject& root) {
    BuildBurst(root, {Color::FromHex(0x4A4A5A), 10, 2.5f, -3});
  });
  t.coinBurst = registry.Register(MountainTemplates::kCoinBurst, [](SceneObject& root) {
    BuildBurst(root, {Color::FromHex(0xFFD71E), 12, 3, 0});
  });
  t.pickupBurst = registry.Register(MountainTemplates::kPickupBurst, [](SceneObject& root) {
    BuildBurst(root, {Color::White(), 14, 3, 0});
  });
  // Rocks take their three pictures in turn; only the look changes.
  auto rocksMade = std::make_shared<int>(0);
  // The counter sits behind a shared pointer so that copies of this builder go on with one count.
  // It also lets the builder raise the count although a lambda's own captures are constant. The
  // count runs on from one run to the next and starts at 0 again only when the templates are
  // registered anew.
  t.rock = registry.Register(MountainTemplates::kRock, [t, sounds, rocksMade](SceneObject& root) {
    BuildRock(root, t, sounds.rockImpact, (*rocksMade)++);
  });
  t.bird = registry.Register(MountainTemplates::kBird, [t, sounds](SceneObject& root) {
    BuildBird(root, t, sounds.birdImpact);
  });
  t.coin = registry.Register(MountainTemplates::kCoin,
                             [t, sounds](SceneObject& root) { BuildCoin(root, t, sounds.coin); });
  t.herb = registry.Register(MountainTemplates::kHerb,
                             [t, sounds](SceneObject& root) { BuildHerb(root, t, sounds.herb); });
  t.powerup = registry.Register(MountainTemplates::kPowerup, [t, sounds](SceneObject& root) {
    BuildPowerup(root, t, sounds.powerup);
  });
  return t;
}

// The wind may be null: the spawner checks its reference before each gust and goes on timing gusts
// without one.
ObjectSpawner& BuildObjectSpawner(SceneObject& anchor, const MountainTemplates& templates,
                                  Wind* wind) {
  auto& spawner = anchor.AddComponent<ObjectSpawner>();
  spawner.rockPrefab = templates.rock;
  spawner.birdPrefab = templates.bird;
  spawner.coinPrefab = templates.coin;
  spawner.herbPrefab = templates.herb;
  spawner.powerupPrefab = templates.powerup;
  spawner.windSpawner = wind;
  return spawner;
}

// As a child of the view the gust moves with the camera, so its local x of 4.5, half the play
// area's width, keeps it at the side however high the climb gets.
Wind& BuildWind(engine::Engine& engine, SceneObject& view,
                std::shared_ptr<engine::AudioClip> windSound) {
  SceneObject& object = engine.CreateObject("Wind", &view);
  object.GetTransform().SetLocalPosition({kWindSideX, 0, 0});
  auto& particles = object.AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles.settings;
  // Streaks fanning out from the side across the face; Wind turns them to blow away from it.
  s.lifetimeMin = 0.9f;
  // With the speeds below, a streak travels between 6.3 units (7 for 0.9 seconds) and 15.4 units
  // (11 for 1.4 seconds), so many cross the whole 9-wide area. The negative x sends them left, in
  // from the right side.
  s.lifetimeMax = 1.4f;
  s.velocityMin = {-11, -3.5f};
  s.velocityMax = {-7, 3.5f};
  s.startColor = Color{1, 1, 1, 0.9f};
  s.startSize = 0.7f;
  s.endSize = 0.35f;
  // With lives of up to 1.4 seconds, about 63 streaks at most are alive together.
  s.emissionRate = 45;
  s.looping = true;
  engine::ArtService& art = engine::ArtService::Of(engine);
  // The gust picture must be in the library before it is asked for by name in the next line.
  AddGustArt(art.Library());
  particles.texture = art.Texture(GustArt::kName, Vec2{s.startSize, s.startSize});
  particles.sortingOrder = MountainDrawOrder::kBurstOrder;
  auto& wind = object.AddComponent<Wind>();
  wind.windSound = std::move(windSound);
  return wind;
}

// The renderer starts without a picture. MountainTop::PlaceTop chooses among the names given here
// and makes its texture list as long as this one.
MountainTop& BuildMountainTop(engine::Engine& engine) {
  SceneObject& object = engine.CreateObject("MountainTop");
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.size = kSummitSize;
  sprite.sortingLayer = MountainDrawOrder::kSummitLayer;
  auto& top = object.AddComponent<MountainTop>();
  top.myRenderer = &sprite;
  top.pictureNames.assign(kSummits.begin(), kSummits.end());
  top.pictureSize = kSummitSize;
  return top;
}

}  // namespace handhold
