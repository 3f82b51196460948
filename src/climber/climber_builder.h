// BuildClimber: makes the whole climber from the climber's pictures, so a scene only has to place
// it: the root with PlayerCharacter and Speedometer; the body (torso, collider, face, loose eyes
// on springs, mouth, accessory); and the two hands with their colliders. Pictures come from the
// engine's ArtService (none without a renderer; everything else works the same).
//
//   PlayerCharacter& climber = BuildClimber(engine);
//   climber.gameManager = this;
#pragma once

#include "climber/body_accessory_type.h"
#include "engine/core/vec2.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace handhold {

class PlayerCharacter;

// Where things sit on a freshly built climber, in world units from the torso's centre (the
// climber's origin).
struct ClimberLayout {
  static constexpr engine::Vec2 kFace{0, 1.05f};
  static constexpr engine::Vec2 kLeftEye{0.25f, 1.13f};  // the climber's left: screen right
  static constexpr engine::Vec2 kRightEye{-0.25f, 1.13f};
  static constexpr engine::Vec2 kMouth{0, 0.73f};
  static constexpr float kHandX = 1.15f;  // hands at +-x: the left hand on the screen's right
  static constexpr float kHandStartHeight = 2.0f;
  // Draw order within the climber: torso, head, eyes and mouth, accessory, hands.
  static constexpr int kTorsoOrder = 20;
  static constexpr int kFaceOrder = 21;
  static constexpr int kFeatureOrder = 22;
  static constexpr int kAccessoryOrder = 23;
  static constexpr int kHandOrder = 24;
};

// Where an accessory of that kind sits, from the torso's centre (the customise screen's figure
// places it the same way).
engine::Vec2 AccessoryOffset(BodyAccessoryType type);

// Builds the climber as a root of the active scene (or under parent), awake and wired.
PlayerCharacter& BuildClimber(engine::Engine& engine, engine::SceneObject* parent = nullptr);

}  // namespace handhold
