#include "climber/hand.h"

#include "climber/body.h"
#include "climber/player_character.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

Sprite Hand::claspSprite;
Sprite Hand::openSprite;

void Hand::Awake() {
  FindParts();
  ShowCurrentSprite();
}

void Hand::FindParts() {
  if (!handCollider) handCollider = GetObject().GetComponent<engine::Collider>();
  if (!myRenderer) myRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
}

void Hand::Clasp() {
  FindParts();
  clasping = true;
  if (engine::Collider* c = handCollider.Get()) c->SetEnabled(true);
  ShowCurrentSprite();
}

void Hand::Release() {
  FindParts();
  clasping = false;
  if (engine::Collider* c = handCollider.Get()) c->SetEnabled(false);
  ShowCurrentSprite();
}

bool Hand::MoveHand(engine::Vec2 dif) {
  engine::Transform& t = GetTransform();
  engine::Vec3 p = t.LocalPosition() + engine::Vec3(dif);
  if (p.y > kMaxHeight || p.y < kMinHeight) {
    t.SetLocalPosition({p.x, p.y > kMaxHeight ? kMaxHeight : kMinHeight, 0});
    return false;
  }
  t.SetLocalPosition(p);
  return true;
}

float Hand::LocalHeight() const {
  return GetTransform().LocalPosition().y;
}

void Hand::UpdateAppearance(engine::Color skinColour) {
  FindParts();
  if (engine::SpriteRenderer* r = myRenderer.Get()) r->color = skinColour;
  ShowCurrentSprite();
}

void Hand::ShowCurrentSprite() {
  if (engine::SpriteRenderer* r = myRenderer.Get())
    (clasping ? claspSprite : openSprite).ApplyTo(*r);
}

void Hand::OnCollisionBegin(engine::Collider& other) {
  Touched(other);
}

void Hand::OnTriggerBegin(engine::Collider& other) {
  Touched(other);
}

void Hand::Touched(engine::Collider& other) {
  // The collider is off while the hand is open, so only a gripping hand gets here.
  NotifyCollidedWithPlayer(other, playerCharacter.Get());
}

}  // namespace handhold
