/*
 * Dresses a powerup pickup for its kind, turns its rings and hands the powerup to the run
 * controller on the first touch. Init stores the kind before the look is read from the shared
 * table, because colours and duration depend on it. Each update turns the rings and then runs the
 * inherited despawn step, which Collided sets going.
 */
#include "mountain/powerup.h"

#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "mountain/game_manager.h"
#include "mountain/html_colour.h"
#include "mountain/powerup_appearance.h"

namespace handhold {

namespace {

void Tint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& colour) {
  if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->color = colour;
}

}  // namespace

void Powerup::Init(PowerupType type) {
  powerupType = type;
  SetAppearanceAndDuration();
}

void Powerup::SetAppearanceAndDuration() {
  const PowerupAppearance look = PowerupAppearanceOf(powerupType);
  const engine::Color outer = ParseHtmlColour(look.outerColour).value_or(engine::Color::White());
  const engine::Color inner = ParseHtmlColour(look.innerColour).value_or(engine::Color::White());
  Tint(outerSprite, outer);
  Tint(innerSprite, inner);
  Tint(innererSprite, inner);
  if (look.duration) duration = *look.duration;
}

void Powerup::Turn(const engine::Ref<engine::SpriteRenderer>& ring, float degrees) {
  if (engine::SpriteRenderer* renderer = ring.Get()) {
    engine::Transform& t = renderer->GetTransform();
    t.SetLocalRotation(t.LocalRotation() + degrees);
  }
}

void Powerup::Update() {
  const float dt = GetTime().DeltaTime();
  // Scaled by the tick's length so the speed does not depend on the tick rate: at 60 degrees per
  // second and 0.02 s the rings turn 1.2, -2.4 and -1.2 degrees.
  Turn(outerSprite, rotationSpeed * dt);
  Turn(innerSprite, -2 * rotationSpeed * dt);
  Turn(innererSprite, -rotationSpeed * dt);
  DespawnStep();
}

void Powerup::Collided(PlayerCharacter& player) {
  // A touch during the despawn is ignored, so one pickup cannot start its powerup twice.
  if (despawning) return;
  DisableCollider();
  if (GameManager* gameManager = GameManager::Of(player))
    gameManager->ActivatePowerup(powerupType, duration);
  // The burst copies the ring's present colour, or is white if the ring is gone.
  const engine::SpriteRenderer* outer = outerSprite.Get();
  const engine::Color colour = outer != nullptr ? outer->color : engine::Color::White();
  SpawnCollideEffect(&colour);
  SoundEffectManager::PlayEffect(collectionSound);
  StartDespawn();
}

}  // namespace handhold
