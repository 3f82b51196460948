/*
 * Switches a hand between gripping and open, keeping its flag, collider and picture in step. Clasp
 * and Release set all three, and ShowCurrentSprite picks the picture from the flag, so the flag
 * must change first. Collision and trigger contacts both end in NotifyCollidedWithPlayer with the
 * owning climber.
 */
#include "climber/hand.h"

#include "climber/body.h"
#include "climber/player_character.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"

namespace handhold {

namespace {

constexpr float kSquashWidth = 1.25f;
constexpr float kSquashHeight = 0.75f;
constexpr float kSquashSeconds = 0.15f;

}  // namespace

Sprite Hand::claspSprite;
Sprite Hand::openSprite;

void Hand::Awake() {
  FindParts();
  if (engine::SpriteRenderer* r = myRenderer.Get()) claspSprite.ApplyTo(*r);
}

void Hand::FindParts() {
  if (!handCollider) handCollider = GetObject().GetComponent<engine::Collider>();
  if (!myRenderer) myRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
}

void Hand::Clasp() {
  FindParts();
  // Read before the flag is set: clasping a hand that already grips refreshes its collider and
  // picture but does not squash it again.
  const bool grabbed = !clasping;
  clasping = true;
  if (engine::Collider* c = handCollider.Get()) c->SetEnabled(true);
  ShowCurrentSprite();
  // Must follow ShowCurrentSprite, which kills any running squash and would end this one at once.
  if (grabbed) Squash();
}

void Hand::Squash() {
  engine::SpriteRenderer* r = myRenderer.Get();
  if (r == nullptr) return;
  const engine::Vec2 size = claspSprite.size;
  r->size = {size.x * kSquashWidth, size.y * kSquashHeight};
  // The tween holds a Ref and tests it at each step, so it does nothing if the renderer goes
  // before the squash ends.
  engine::Ref<engine::SpriteRenderer> renderer = r;
  squash = engine::TweenSystem::Of(GetEngine())
               .To<engine::Vec2>(
                   *this, [renderer] { return renderer ? renderer->size : engine::Vec2{}; },
                   [renderer](const engine::Vec2& v) {
                     if (renderer) renderer->size = v;
                   },
                   size, kSquashSeconds);
}

void Hand::Release() {
  FindParts();
  clasping = false;
  if (engine::Collider* c = handCollider.Get()) c->SetEnabled(false);
  ShowCurrentSprite();
}

// Sideways movement is kept even when the height is clamped. A hand at 5.8 moved up by 0.5 would
// reach 6.3, so it stops at 6 and the call returns false; landing exactly on 0 or 6 still counts
// as a full move.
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
  // A squash still springing back must not resize the picture that replaces it.
  if (squash) squash->Kill();
  squash.reset();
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
