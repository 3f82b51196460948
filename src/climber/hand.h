// Hand: one of the climber's two hands, a child of the climber. It is either clasping the face or
// open; it shows the matching picture of the selected hand style in the skin colour, collides with
// things only while clasping, and moves up and down within a fixed band above the climber's
// origin.
#pragma once

#include <memory>

#include "climber/sprite.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/render/color.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace handhold {

class PlayerCharacter;

class Hand : public engine::Component {
 public:
  // The band a hand may move in: local heights above the climber's origin.
  static constexpr float kMinHeight = 0.0f;
  static constexpr float kMaxHeight = 6.0f;

  engine::Ref<engine::Collider> handCollider;  // found on the hand; on only while clasping
  engine::Ref<PlayerCharacter> playerCharacter;
  bool clasping = false;
  // The selected hand style's pictures, shared by every hand; the customisation screen sets them.
  static Sprite claspSprite;
  static Sprite openSprite;
  engine::Ref<engine::SpriteRenderer> myRenderer;  // found on the hand

  void Clasp();
  void Release();
  // Moves the hand by dif in the climber's frame. Returns false when the move had to be clamped
  // to the band (the hand then sits on its edge at depth 0).
  bool MoveHand(engine::Vec2 dif);
  void UpdateAppearance(engine::Color skinColour);

  // The hand's local height above the climber's origin.
  float LocalHeight() const;

 protected:
  void Awake() override;
  void OnCollisionBegin(engine::Collider& other) override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  // The collider and renderer, looked up the first time they are needed: the climber may clasp a
  // hand before the hand itself has woken.
  void FindParts();
  void ShowCurrentSprite();
  // A grab answers at once: the fist lands squashed and springs back.
  void Squash();
  void Touched(engine::Collider& other);

  std::shared_ptr<engine::Tween> squash;
};

}  // namespace handhold
