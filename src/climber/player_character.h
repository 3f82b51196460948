// PlayerCharacter: the climber. A body with two hands on a vertical face, seen from the front. It
// keeps health and stamina, pays stamina for every grab and hand movement, pulls itself up once
// both hands are high enough, and tracks the run's climbed height and time. It also flings (a fast
// throw upwards along a speed curve, then a recharge), dodges (the body steps aside) and slips
// (both hands let go for a moment and the climber slides down). Everything freezes while the run
// controller's run is not active.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "climber/body_accessory_type.h"
#include "climber/hand_enum.h"
#include "climber/sprite.h"
#include "core/game_mode.h"
#include "core/run_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"

namespace engine {
class AudioClip;
class RigidBody;
class SceneObject;
class Sequence;
class SpriteRenderer;
}  // namespace engine

namespace handhold {

class Body;
class BodyAccessory;
class ClimberEffects;
class Hand;
class SimpleTimer;
class Speedometer;

using SoundClip = std::shared_ptr<engine::AudioClip>;

class PlayerCharacter : public engine::Component {
 public:
  // Hands above this local height on both sides pull the body up.
  static constexpr float kClimbHeight = 2.0f;

  engine::Ref<RunState> gameManager;  // the run controller, which sets it when the scene starts
  engine::Ref<Hand> leftHand;
  engine::Ref<Hand> rightHand;
  engine::Ref<engine::SceneObject> body;  // moved sideways by dodging
  engine::Ref<Body> bodyComponent;        // found on body at creation
  engine::Ref<engine::RigidBody> leftEyeball;
  engine::Ref<engine::RigidBody> rightEyeball;
  engine::Ref<engine::SpriteRenderer> baseFace;
  engine::Ref<engine::SpriteRenderer> mouth;
  Sprite mouthHappy;
  Sprite mouthSad;
  Sprite mouthVerySad;
  Sprite mouthWorried;
  engine::Ref<BodyAccessory> accessory;
  engine::Ref<Speedometer> speedometer;
  // The fling's stretch and trail and the slip's dust (cosmetic).
  engine::Ref<ClimberEffects> effects;
  SoundClip climbSound;
  SoundClip flingSound;
  SoundClip deathSound;
  std::vector<SoundClip> hurtSounds;
  SoundClip dodgeSound;
  SoundClip slipSound;
  SoundClip flingReadySound;

  bool currentlyDodging = false;
  float dodgeSideSpeed = 30;
  float dodgeReturnSpeed = 10;
  float currentDodgeSpeed = 10;
  bool dodgeMovement = false;
  float bodyXGoal = 0;

  float maxFlingRiseSpeed = 40;
  float maxFlingFallSpeed = -50;
  float currentFlingSpeed = 0;
  bool currentlyFlinging = false;
  bool flingReady = true;
  float flingCooldownDuration = 5;
  engine::Event<> FlingHasRecharged;
  engine::Event<> FlingNotReady;
  // A hand move left the stamina spent: the HUD's cue.
  engine::Event<> RanOutOfStamina;
  std::shared_ptr<engine::Sequence> flingSpeedSequence;
  std::shared_ptr<engine::Sequence> flingSpeedSequenceWithPowerup;
  engine::Ref<SimpleTimer> flingCooldownTimer;
  bool allowFlings = true;

  bool slipping = false;
  float slipSpeed = 8;
  float slipDuration = 0.5f;

  engine::Vec3 startPos{0, 3, 0};
  float heightToClimb = 100;
  float climbedHeight = 0;
  float climbedDuration = 0;

  // Health as a fraction 0..1 of maxHealth, after every change.
  engine::Event<float> healthChanged;
  float maxHealth = 120;
  float currentHealth = 120;
  float currentStamina = 100;
  float maxStamina = 100;
  float baseStaminaRestoreSpeed = 10;
  float currentStaminaRestoreSpeed = 10;
  // The rate stops growing here (after about 5.5 s of rest), when a bar refills in a tenth of a
  // second anyway.
  float maxStaminaRestoreSpeed = 1000;
  engine::Ref<SimpleTimer> StaminaSpeedIncreaseChecker;

  bool powerup_StaminaRegenActive = false;
  float powerup_StaminaRegenMultiplier = 15;
  bool powerup_HealthRegenActive = false;
  float powerup_HealthRegen_HealthPerSecond = 3;
  bool powerup_InvulnerabiityActive = false;
  bool powerup_FlingSpeedBoostActive = false;
  bool powerup_FlingCooldownReductionActive = false;

  static constexpr engine::Color kDefaultSkinColour{0.9339623f, 0.7382336f, 0.6314524f, 1.0f};
  static constexpr BodyAccessoryType kDefaultAccessoryType = BodyAccessoryType::Hat1;
  // Chosen in the customisation screen, applied when a climber is created.
  static engine::Color skinColour;
  static BodyAccessoryType accessoryType;
  // Held by the HUD's debug buttons.
  static bool debugMoveUp;
  static bool debugMoveDown;

  // ---- run
  void ResetPlayer();
  // ResetPlayer, then stands the climber heightClimbed above its start (the tutorial's restart
  // after a fall).
  void RestartAtHeight(float heightClimbed);
  void HitGround();
  void PlayerDead();
  void MountainFullyClimbed();
  void ApplyTimePenalty(float timeToAdd);

  // ---- hands
  void BeginMovingHand(HandEnum hand);
  // dif: the finger's movement since the last frame in world units; dragging down lifts the hand.
  void MoveHand(HandEnum hand, engine::Vec2 dif);
  void StopMovingHand(HandEnum hand);

  // ---- health and stamina
  // Negative damage heals.
  void DoDamage(float damageToDeal);
  // Fractions of the maximum: 0.25 restores a quarter.
  void RestoreHealthPercent(float healthPercentToRestore);
  void RestoreStamina(float staminaPercentToRestore);

  // ---- fling, dodge, slip
  void Fling();
  void StopFling();
  void FlingRecharged();
  void FlingCooldownReductionPowerupEffect();
  // 0 when a cooldown has just started, 1 when it is complete.
  float GetFlingCooldownValue() const;
  void DodgeLeft();
  void DodgeRight();
  void StopDodging();
  // 0 takes slipDuration.
  void Slip(float overrideSlipTime = 0);

  // ---- looks
  void SetAppearance();
  void SetMouthSprite();

  // ---- readings
  float GetHealthPercentage() const { return currentHealth / maxHealth; }
  // May dip below 0 for a frame after the last payment.
  float GetStaminaPercentage() const { return currentStamina / maxStamina; }
  float GetHeightClimbed() const { return climbedHeight > 0 ? climbedHeight : 0; }
  float GetHeightRemaining() const { return heightToClimb - climbedHeight; }
  float GetTimeClimbed() const { return climbedDuration; }
  // The speedometer's smoothed half-second reading.
  float GetCurrentSpeed() const;

  Hand* GetHand(HandEnum hand) const;
  // True while the run controller's run is on.
  bool RunActive() const;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void SetUpFling();
  void RecoveryStep();
  void ClimbingStep();
  void FlingMovement(float dt);
  void DodgeTravel(float dt);
  void DebugMovement(float dt);
  void ClaspBothHands();
  void ReleaseBothHands();
  void RaiseHealthChanged();
  void OutOfStamina();
  bool WindBlowing() const;
  // The summit of this run, from the run controller.
  static float RunHeightToClimb();
  static GameMode CurrentMode();
  // A factor for an eye's push, from eyeRandom.
  float RandomRange(float min, float max);
  // Cosmetic pushes of the loose eyes.
  void PushEyes(engine::Vec2 leftForce, engine::Vec2 rightForce);
  void KeepEyesOnFace();
  engine::Routine EndSlipAfter(float seconds);

  engine::Vec3 leftEyeRest;
  engine::Vec3 rightEyeRest;
  // The eyes are physics bodies, so their pushes reach the state a replay compares: their source
  // is seeded from the run at every reset, never from the seeded mountain's generators.
  std::minstd_rand eyeRandom;
  // Which hurt sound plays is cosmetic only.
  std::minstd_rand hurtSoundRandom{std::random_device{}()};
};

}  // namespace handhold
