/*
 * Passes the body's contacts on to whatever was touched. Solid collisions and trigger overlaps
 * both go through Touched to NotifyCollidedWithPlayer, while Fling and StopFling switch the
 * collider that produces them.
 */
#include "climber/body.h"

#include "climber/i_collide_with_player.h"
#include "climber/player_character.h"
#include "core/main.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace handhold {

void NotifyCollidedWithPlayer(engine::Collider& other, PlayerCharacter* player) {
  // Collided takes a reference, so a body that found no PlayerCharacter among its parents reports
  // nothing.
  if (player == nullptr) return;
  if (auto* target = other.GetObject().GetComponent<ICollideWithPlayer>())
    target->Collided(*player);
}

void Body::Awake() {
  playerCharacter = GetObject().GetComponentInParent<PlayerCharacter>();
}

void Body::Fling() {
  // The tutorial teaches that hazards hurt, so its climber keeps colliding mid-fling.
  const Main* main = Main::instance.Get();
  // With no Main alive the climber counts as outside the tutorial, and its collider is switched
  // off.
  if (main != nullptr && main->currentGameMode == GameMode::Tutorial) return;
  if (engine::Collider* c = bodyCollider.Get()) c->SetEnabled(false);
}

void Body::StopFling() {
  if (engine::Collider* c = bodyCollider.Get()) c->SetEnabled(true);
}

void Body::OnCollisionBegin(engine::Collider& other) {
  Touched(other);
}

void Body::OnTriggerBegin(engine::Collider& other) {
  Touched(other);
}

void Body::Touched(engine::Collider& other) {
  NotifyCollidedWithPlayer(other, playerCharacter.Get());
}

}  // namespace handhold
