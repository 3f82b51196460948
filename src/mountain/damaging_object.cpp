/*
 * Sets a hazard's damage and gravity when it wakes, and turns the first touch into one hit on the
 * climber. Removal by touch or by powerup ends in StartDespawn, and the base class's Update does
 * the rest.
 */
#include "mountain/damaging_object.h"

#include <algorithm>

#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"
#include "core/main.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "mountain/game_manager.h"

namespace handhold {

namespace {
constexpr float kMaxGravityScale = 2.5f;
}  // namespace

float DamagingObject::GravityScaleFor(float baseGravityScale, float d) {
  // A base of 0.7 gives 1.4 at difficulty 11 and meets the cap near 27. The base must not exceed
  // the cap, since std::clamp needs its bounds in order.
  return std::clamp(baseGravityScale * (1 + (d - 1) / 10), baseGravityScale, kMaxGravityScale);
}

void DamagingObject::Awake() {
  DespawningPickup::Awake();
  // This draw happens inside the spawner's handler and belongs to the run's seeded sequence.
  if (allowRandomRotation) GetTransform().SetRotation(Main::GetSeededRandomFloat(0, 360));
  const Main* main = Main::instance.Get();
  // Without a Main the object scales as in the endless climb.
  const GameMode mode = main != nullptr ? main->currentGameMode : GameMode::Infinite;
  if (mode != GameMode::Infinite) {
    damageToDeal = baseDamageToDeal;
    return;
  }
  const float d = GameManager::difficultyLevel;
  // A base damage of 10 becomes 20 at difficulty 4.
  damageToDeal = baseDamageToDeal * DamageFactor(d);
  engine::RigidBody* body = GetObject().GetComponent<engine::RigidBody>();
  if (body != nullptr && body->Type() != engine::BodyType::Kinematic)
    body->SetGravityScale(GravityScaleFor(baseGravityScale, d));
}

void DamagingObject::Collided(PlayerCharacter& player) {
  if (despawning) return;
  DisableCollider();
  player.DoDamage(damageToDeal);
  SpawnCollideEffect();
  SoundEffectManager::PlayEffect(impactSound);
  StartDespawn();
}

void DamagingObject::RemoveViaPowerup() {
  StartDespawn();
}

}  // namespace handhold
