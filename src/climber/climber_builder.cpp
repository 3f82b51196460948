/*
 * Builds the whole climber in code and wires its parts together. The root carries PlayerCharacter,
 * the speedometer and the effects; below it hang the body, the two hands and the fling trail. The
 * body holds the hit box, and its Look child holds the visible torso, face and accessory, with the
 * eyes and mouth under the face. BuildClimber creates these inside one Build call, and the helpers
 * above it each make one kind of part.
 */
#include "climber/climber_builder.h"

#include <array>
#include <string_view>

#include "climber/body.h"
#include "climber/body_accessory.h"
#include "climber/climber_effects.h"
#include "climber/hand.h"
#include "climber/player_character.h"
#include "climber/speedometer.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"

namespace handhold {

namespace {

using engine::Vec2;
using engine::Vec3;

// One row of the accessory table. A null picture means nothing to draw, as for None. The offset is
// measured from the origin of Look, where the torso is drawn, because the accessory object is a
// child of Look.
struct AccessoryArt {
  const char* picture;
  Vec2 size;
  Vec2 offset;
};
// Indexed by BodyAccessoryType, from the art manifest.
constexpr std::array<AccessoryArt, kBodyAccessoryTypeCount> kAccessories = {{
    {nullptr, {0, 0}, {0, 0}},
    {"climber/body_accessory_hair1", {1.52f, 0.96f}, {0, 1.35f}},
    {"climber/body_accessory_hair2", {1.56f, 1.12f}, {0, 1.23f}},
    {"climber/body_accessory_hair3", {1.48f, 0.9f}, {0, 1.60f}},
    {"climber/body_accessory_hair4", {1.6f, 1.0f}, {0, 1.47f}},
    {"climber/body_accessory_hair5", {0.64f, 0.9f}, {0, 1.66f}},
    {"climber/body_accessory_beard1", {1.28f, 0.84f}, {0, 0.67f}},
    {"climber/body_accessory_beard2", {1.2f, 1.1f}, {0, 0.46f}},
    {"climber/body_accessory_hat1", {1.48f, 0.9f}, {0, 1.72f}},
    {"climber/body_accessory_hat2", {1.52f, 0.82f}, {0, 1.58f}},
    {"climber/body_accessory_bow", {0.8f, 0.58f}, {0.32f, 1.66f}},
    {"climber/body_accessory_sideburns", {1.32f, 0.72f}, {0, 1.01f}},
    {"climber/body_accessory_glasses", {1.24f, 0.52f}, {0, 1.11f}},
}};

constexpr Vec2 kTorsoSize{1.6f, 1.32f};
constexpr Vec2 kFaceSize{1.4f, 1.3f};
constexpr Vec2 kEyeSize{0.42f, 0.42f};
constexpr Vec2 kMouthSize{0.6f, 0.4f};
constexpr Vec2 kHandSize{0.7f, 0.7f};
constexpr Vec2 kDustSize{0.8f, 0.56f};
constexpr Vec2 kSparkleSize{0.3f, 0.3f};
// The body's hit box: the torso and the head above it.
constexpr Vec2 kBodyHitSize{1.4f, 2.2f};
// Raises the box so it covers the head: 2.2 high and centred at 0.4, it reaches from -0.7 to 1.5.
// At 1.4 wide it is slightly narrower than the torso picture's 1.6.
constexpr Vec2 kBodyHitOffset{0, 0.4f};
constexpr float kHandHitRadius = 0.3f;
// Loose eyes: light, on soft springs, so a push shows as a wobble that settles in about a second.
constexpr float kEyeMass = 0.25f;
// With a damping ratio of 0.2 at 3 Hz, the swing decays at about 0.2 × 2π × 3 = 3.8 per second,
// leaving roughly 2% after one second. Raising either number makes the eyes settle sooner.
constexpr float kEyeSpringHertz = 3.0f;
constexpr float kEyeSpringDamping = 0.2f;

// The same size goes to the texture request and to the sprite, so the two cannot disagree.
Sprite Picture(engine::ArtService& art, std::string_view name, Vec2 size) {
  return Sprite{art.Texture(name, size), size};
}

engine::SpriteRenderer& AddRenderer(engine::SceneObject& object, const Sprite& sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  sprite.ApplyTo(renderer);
  renderer.sortingOrder = order;
  return renderer;
}

engine::RigidBody& AddEye(engine::Engine& engine, engine::SceneObject& face,
                          engine::RigidBody& faceBody, const char* name, Vec2 atFromTorso,
                          const Sprite& sprite) {
  engine::SceneObject& eye = engine.CreateObject(name, &face);
  // The layout gives positions from the torso, but the eye is a child of the face, so the face's
  // own position is taken off. The result serves both as the starting position and as the spring's
  // anchor; if they differed, the eye would start out of place and swing.
  const Vec2 rest = atFromTorso - ClimberLayout::kFace;
  eye.GetTransform().SetLocalPosition(Vec3(rest));
  auto& body = eye.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
  body.SetMass(kEyeMass);
  // Without gravity the soft spring does not sag, and the eye rests exactly on its anchor. Fixed
  // rotation keeps the picture upright when the eye is pushed.
  body.SetGravityScale(0);
  body.SetFixedRotation(true);
  auto& spring = eye.AddComponent<engine::SpringJoint>();
  spring.SetConnectedBody(&faceBody);
  spring.SetConnectedAnchor(rest);
  // A rest length of zero pulls the eye onto the anchor point itself; a longer one would let it
  // settle anywhere on a circle around it.
  spring.SetDistance(0);
  spring.SetFrequency(kEyeSpringHertz);
  spring.SetDampingRatio(kEyeSpringDamping);
  AddRenderer(eye, sprite, ClimberLayout::kFeatureOrder);
  return body;
}

// A puff of dust that scrapes off a slipping hand and drifts down.
engine::ParticleSystem& AddDust(engine::Engine& engine, engine::SceneObject& hand) {
  engine::SceneObject& object = engine.CreateObject("Dust", &hand);
  auto& dust = object.AddComponent<engine::ParticleSystem>();
  dust.texture = engine::ArtService::Of(engine).Texture("effects/dust_puff", kDustSize);
  engine::ParticleSettings& s = dust.settings;
  s.lifetimeMin = 0.35f;
  s.lifetimeMax = 0.55f;
  s.velocityMin = {-1.2f, -0.4f};
  s.velocityMax = {1.2f, 0.8f};
  // Strong enough to turn a rising puff around within its life: one leaving upwards at 0.8 falls
  // at 0.3 after 0.55 seconds, as 0.8 - 2 × 0.55 = -0.3.
  s.gravity = {0, -2};
  s.startSize = 0.35f;
  s.endSize = 0.7f;
  s.maxParticles = 16;
  // One above the hand, so the dust is drawn in front of it.
  dust.sortingOrder = ClimberLayout::kHandOrder + 1;
  return dust;
}

// Sparkles left hanging in the air below a flinging climber.
engine::ParticleSystem& AddTrail(engine::Engine& engine, engine::SceneObject& root) {
  engine::SceneObject& object = engine.CreateObject("FlingTrail", &root);
  // From under the torso, so the climber does not hide its own trail.
  object.GetTransform().SetLocalPosition({0, -0.6f, 0});
  auto& trail = object.AddComponent<engine::ParticleSystem>();
  trail.texture = engine::ArtService::Of(engine).Texture("effects/sparkle", kSparkleSize);
  engine::ParticleSettings& s = trail.settings;
  s.lifetimeMin = 0.2f;
  s.lifetimeMax = 0.35f;
  s.velocityMin = {-0.3f, -0.3f};
  s.velocityMax = {0.3f, 0.3f};
  s.startColor = engine::Color{1, 1, 1, 0.8f};
  s.startSize = 0.45f;
  s.endSize = 0.15f;
  s.emissionRate = 45;
  s.looping = true;
  // Leaves room to spare: 45 sparkles a second living at most 0.35 seconds means about 16 alive at
  // once.
  s.maxParticles = 32;
  // One below the torso, so sparkles that overlap the climber are drawn behind it.
  trail.sortingOrder = ClimberLayout::kTorsoOrder - 1;
  return trail;
}

Hand& AddHand(engine::Engine& engine, engine::SceneObject& root, const char* name, float x,
              bool mirrored) {
  engine::SceneObject& object = engine.CreateObject(name, &root);
  object.GetTransform().SetLocalPosition({x, ClimberLayout::kHandStartHeight, 0});
  // Kinematic, so the hand goes where code moves it and is not pushed by forces. Its collider is a
  // trigger, which reports overlaps without blocking anything.
  object.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
  object.AddComponent<engine::CircleCollider>(kHandHitRadius).SetTrigger(true);
  auto& renderer = AddRenderer(object, Hand::claspSprite, ClimberLayout::kHandOrder);
  // The pictures are the climber's right hand; the left one is its mirror image.
  renderer.flipX = mirrored;
  return object.AddComponent<Hand>();
}

}  // namespace

// Gives other code the same placement the builder uses, without needing a built climber. Bow, with
// value 10, gives {0.32, 1.66}; a value outside the table gives no offset.
engine::Vec2 AccessoryOffset(BodyAccessoryType type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= kBodyAccessoryTypeCount) return {0, 0};
  return kAccessories[static_cast<size_t>(index)].offset;
}

PlayerCharacter& BuildClimber(engine::Engine& engine, engine::SceneObject* parent) {
  engine::ArtService& art = engine::ArtService::Of(engine);
  // The customisation screen picks the hand style; until it has, the climber wears the classic.
  if (!Hand::claspSprite.Valid()) {
    // The hand pictures are static and so shared by all climbers. Filling them only when unset
    // keeps a style chosen earlier, and it must happen before AddHand, which draws with
    // claspSprite.
    Hand::claspSprite = Picture(art, "climber/hand_classic_clasped", kHandSize);
  }
  if (!Hand::openSprite.Valid()) {
    Hand::openSprite = Picture(art, "climber/hand_classic_open", kHandSize);
  }

  PlayerCharacter* built = nullptr;
  // Everything is created and linked before any part wakes, so an Awake can rely on its parents,
  // siblings and assigned references. Move a part out of this block and it may wake half wired.
  engine.Build([&] {
    engine::SceneObject& root = engine.CreateObject("PlayerCharacter", parent);
    PlayerCharacter& pc = root.AddComponent<PlayerCharacter>();
    pc.speedometer = &root.AddComponent<Speedometer>();

    // Placed under the root because Body's Awake searches its parents for the PlayerCharacter.
    engine::SceneObject& bodyObject = engine.CreateObject("Body", &root);
    bodyObject.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    auto& hitBox = bodyObject.AddComponent<engine::BoxCollider>(kBodyHitSize);
    hitBox.SetOffset(kBodyHitOffset);
    hitBox.SetTrigger(true);
    Body& body = bodyObject.AddComponent<Body>();
    body.bodyCollider = &hitBox;
    pc.body = &bodyObject;
    // Pictures hang on a child of their own, so moving or scaling Look changes what is seen while
    // the hit box on the body object stays put.
    engine::SceneObject& look = engine.CreateObject("Look", &bodyObject);
    AddRenderer(look, Picture(art, "climber/climber_body", kTorsoSize), ClimberLayout::kTorsoOrder);

    engine::SceneObject& face = engine.CreateObject("Face", &look);
    face.GetTransform().SetLocalPosition(Vec3(ClimberLayout::kFace));
    // The face needs a rigid body for the eye springs to attach to. Being kinematic, it is not
    // dragged about by the eyes pulling on it.
    auto& faceBody = face.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    pc.baseFace = &AddRenderer(face, Picture(art, "climber/climber_face", kFaceSize),
                               ClimberLayout::kFaceOrder);
    pc.leftEyeball = &AddEye(engine, face, faceBody, "LeftEye", ClimberLayout::kLeftEye,
                             Picture(art, "climber/climber_eye_left", kEyeSize));
    pc.rightEyeball = &AddEye(engine, face, faceBody, "RightEye", ClimberLayout::kRightEye,
                              Picture(art, "climber/climber_eye_right", kEyeSize));

    pc.mouthHappy = Picture(art, "climber/climber_mouth_happy", kMouthSize);
    pc.mouthWorried = Picture(art, "climber/climber_mouth_worried", kMouthSize);
    pc.mouthSad = Picture(art, "climber/climber_mouth_sad", kMouthSize);
    pc.mouthVerySad = Picture(art, "climber/climber_mouth_very_sad", kMouthSize);
    engine::SceneObject& mouth = engine.CreateObject("Mouth", &face);
    // Converted from torso to face coordinates, as for the eyes.
    mouth.GetTransform().SetLocalPosition(Vec3(ClimberLayout::kMouth - ClimberLayout::kFace));
    pc.mouth = &AddRenderer(mouth, pc.mouthHappy, ClimberLayout::kFeatureOrder);

    engine::SceneObject& accessoryObject = engine.CreateObject("Accessory", &look);
    // Starts with an empty sprite, but the renderer has to exist: BodyAccessory looks for it on
    // this same object and does nothing without one.
    AddRenderer(accessoryObject, Sprite{}, ClimberLayout::kAccessoryOrder);
    BodyAccessory& accessory = accessoryObject.AddComponent<BodyAccessory>();
    for (size_t i = 0; i < kAccessories.size(); ++i) {
      const AccessoryArt& a = kAccessories[i];
      // None has no picture, so its slot keeps the default empty sprite; its zero offset is still
      // copied, and both arrays stay indexed by the type's value.
      if (a.picture != nullptr) accessory.accessorySprites[i] = Picture(art, a.picture, a.size);
      accessory.accessoryOffsets[i] = Vec3(a.offset);
    }
    pc.accessory = &accessory;

    // The hands are children of the root and not of the body, so moving the body does not carry
    // them along. The left one is flipped, and the two start at equal distances on opposite sides.
    pc.leftHand = &AddHand(engine, root, "LeftHand", ClimberLayout::kHandX, true);
    pc.rightHand = &AddHand(engine, root, "RightHand", -ClimberLayout::kHandX, false);

    ClimberEffects& effects = root.AddComponent<ClimberEffects>();
    effects.look = &look;
    effects.flingTrail = &AddTrail(engine, root);
    // Each dust system is a child of its hand and so follows it, which is why the hands must be
    // built before the effects.
    effects.leftHandDust = &AddDust(engine, pc.leftHand->GetObject());
    effects.rightHandDust = &AddDust(engine, pc.rightHand->GetObject());
    pc.effects = &effects;
    built = &pc;
  });
  return *built;
}

}  // namespace handhold
