/*
 * Runs the climber's frame: health and stamina regained, travel by dodge, fling or hands,
 * slipping, and the test for a finished climb. Awake prepares the fling and the recovery ticker
 * before ResetPlayer, which puts the run's state back and starts that ticker. The hands drive the
 * climb: ClimbingStep turns their height into height for the whole climber. Position and
 * climbedHeight are stored separately, so code that moves the climber up or down must change both.
 * LateUpdate holds the eyes near their rest places.
 */
#include "climber/player_character.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "climber/body.h"
#include "climber/body_accessory.h"
#include "climber/climber_effects.h"
#include "climber/hand.h"
#include "climber/speedometer.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "core/simple_timer.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"

namespace handhold {

engine::Color PlayerCharacter::skinColour = kDefaultSkinColour;
BodyAccessoryType PlayerCharacter::accessoryType = kDefaultAccessoryType;
bool PlayerCharacter::debugMoveUp = false;
bool PlayerCharacter::debugMoveDown = false;

namespace {

// How fast the debug arrows move the climber, units per second.
constexpr float kDebugMoveSpeed = 40;
// How far an eye may stray from its rest place on the face.
constexpr float kEyeWanderRadius = 0.14f;

}  // namespace

void PlayerCharacter::Awake() {
  SetUpFling();
  SimpleTimer& ticker = GetObject().AddComponent<SimpleTimer>();
  ticker.SetTimer(0.5f, true, false);
  ticker.TimerComplete.Subscribe(this, &PlayerCharacter::RecoveryStep);
  // Set before ResetPlayer, which starts the ticker through this reference.
  StaminaSpeedIncreaseChecker = &ticker;
  ResetPlayer();
  for (Hand* hand : {leftHand.Get(), rightHand.Get()}) {
    if (hand != nullptr) hand->playerCharacter = this;
  }
  if (engine::SceneObject* b = body.Get()) bodyComponent = b->GetComponent<Body>();
  if (!leftHand || !rightHand || !bodyComponent) {
    spdlog::error("PlayerCharacter on {} lacks its hands or body; build it with BuildClimber",
                  GetObject().Name());
  }
  // KeepEyesOnFace measures from these rest places, so the eyes must already sit where they belong
  // when the climber wakes.
  if (engine::RigidBody* eye = leftEyeball.Get()) leftEyeRest = eye->GetTransform().LocalPosition();
  if (engine::RigidBody* eye = rightEyeball.Get()) {
    rightEyeRest = eye->GetTransform().LocalPosition();
  }
  SetAppearance();
}

Hand* PlayerCharacter::GetHand(HandEnum hand) const {
  switch (hand) {
    case HandEnum::Left:
      return leftHand.Get();
    case HandEnum::Right:
      return rightHand.Get();
  }
  return nullptr;
}

void PlayerCharacter::ResetPlayer() {
  // Seeding at each reset gives a run with the same seed the same sequence of random eye forces.
  eyeRandom.seed(static_cast<uint32_t>(Main::Randomisers().runSeed));
  heightToClimb = RunHeightToClimb();
  if (engine::SpriteRenderer* m = mouth.Get()) mouthHappy.ApplyTo(*m);
  currentStaminaRestoreSpeed = baseStaminaRestoreSpeed;
  currentStamina = maxStamina;
  currentHealth = maxHealth;
  healthChanged.Raise(1.0f);
  currentlyFlinging = false;
  currentlyDodging = false;
  slipping = false;
  dodgeMovement = false;
  // A slip's end from the last run must not clasp the hands in this one.
  StopAllRoutines();
  bodyXGoal = 0;
  flingReady = true;
  ClaspBothHands();
  if (flingSpeedSequence) flingSpeedSequence->Pause();
  if (flingSpeedSequenceWithPowerup) flingSpeedSequenceWithPowerup->Pause();
  // A run that ended mid-fling must not start the next one stretched and trailing sparkles, nor
  // with the body passing through everything.
  if (ClimberEffects* e = effects.Get()) e->FlingEnded();
  if (Body* b = bodyComponent.Get()) b->StopFling();
  // Only the sideways offset is cleared, to agree with bodyXGoal; the body keeps its own height
  // and depth.
  if (engine::SceneObject* b = body.Get()) {
    engine::Vec3 p = b->GetTransform().LocalPosition();
    b->GetTransform().SetLocalPosition({0, p.y, p.z});
  }
  GetTransform().SetPosition(startPos);
  climbedDuration = 0;
  climbedHeight = 0;
  if (SimpleTimer* ticker = StaminaSpeedIncreaseChecker.Get()) ticker->StartTimer();
}

// The reset has to come first, since it puts the climber at startPos and zeroes climbedHeight.
// Restarting at 120 then places it 120 units above startPos, with full health and stamina and the
// clock at 0.
void PlayerCharacter::RestartAtHeight(float heightClimbed) {
  ResetPlayer();
  GetTransform().SetPosition(startPos + engine::Vec3{0, heightClimbed, 0});
  climbedHeight = heightClimbed;
}

void PlayerCharacter::Update() {
  if (!RunActive()) return;
  const float dt = GetTime().DeltaTime();

  if (powerup_HealthRegenActive && currentHealth < maxHealth) {
    currentHealth = std::min(maxHealth, currentHealth + powerup_HealthRegen_HealthPerSecond * dt);
    RaiseHealthChanged();
  }
  climbedDuration += dt;
  // A fling earns no stamina back. Otherwise the powerup multiplies a local copy of the rate, so
  // the stored rate that RecoveryStep raises is not compounded by it every frame.
  if (!currentlyFlinging) {
    float rate = currentStaminaRestoreSpeed;
    if (powerup_StaminaRegenActive) rate *= powerup_StaminaRegenMultiplier;
    currentStamina = std::clamp(currentStamina + rate * dt, 0.0f, maxStamina);
  }
  if (dodgeMovement) DodgeTravel(dt);
  if (currentlyFlinging) {
    FlingMovement(dt);
  } else {
    ClimbingStep();
  }
  if (slipping) {
    GetTransform().Translate({0, -slipSpeed * dt, 0});
    climbedHeight -= slipSpeed * dt;
  }
  // Tested after the slip, so a climber who slides back below the goal in this frame has not
  // finished. Debug movement comes later and counts at the next frame's test.
  if (CurrentMode() == GameMode::FixedHeight && climbedHeight >= heightToClimb) {
    MountainFullyClimbed();
  }
  DebugMovement(dt);
}

void PlayerCharacter::LateUpdate() {
  KeepEyesOnFace();
}

// Nothing moves until both hands are above kClimbHeight, so one raised hand cannot lift the
// climber alone. The lower hand sets the step: with hands 0.3 and 0.8 above that height, the
// climber rises 0.3 and both hands drop 0.3 locally. That leaves them 0 and 0.5 above it, and the
// next climb waits for the lower hand to move up again.
void PlayerCharacter::ClimbingStep() {
  Hand* left = leftHand.Get();
  Hand* right = rightHand.Get();
  if (left == nullptr || right == nullptr) return;
  if (left->LocalHeight() <= kClimbHeight || right->LocalHeight() <= kClimbHeight) return;
  Hand& lower = left->LocalHeight() < right->LocalHeight() ? *left : *right;
  const float c = lower.LocalHeight() - kClimbHeight;
  // The body rises under the hands, which stay where they grip.
  GetTransform().Translate({0, c, 0});
  for (Hand* hand : {left, right}) {
    engine::Transform& t = hand->GetTransform();
    t.SetLocalPosition(t.LocalPosition() - engine::Vec3{0, c, 0});
  }
  climbedHeight += c;
  // A climbing step ends the rest: the rate falls back to its base and the ticker is reset, so
  // faster recovery has to be earned again.
  currentStaminaRestoreSpeed = baseStaminaRestoreSpeed;
  if (SimpleTimer* ticker = StaminaSpeedIncreaseChecker.Get()) ticker->ResetTimer();
  PushEyes({0, c * RandomRange(5, 15)}, {0, c * RandomRange(5, 15)});
}

// Each tick of rest multiplies the rate by 1.5 up to the maximum, so 4 becomes 6, then 9, then
// 13.5. A tick during a fling puts it back to the base.
void PlayerCharacter::RecoveryStep() {
  if (currentlyFlinging) {
    currentStaminaRestoreSpeed = baseStaminaRestoreSpeed;
  } else {
    // Unchecked, the rate would overflow to infinity after a long rest, and infinity times a
    // paused frame's zero is not a number.
    currentStaminaRestoreSpeed =
        std::min(currentStaminaRestoreSpeed * 1.5f, maxStaminaRestoreSpeed);
  }
}

void PlayerCharacter::DebugMovement(float dt) {
  const engine::Input& input = GetEngine().System<engine::Input>();
  DeveloperAids& aids = GetEngine().System<DeveloperAids>();
  // aids.Use is reached only while the key is held, and the key has no effect if it returns false.
  // The button flag works without asking it.
  if ((input.GetKey(engine::Key::Up) && aids.Use("Up key")) || debugMoveUp) {
    GetTransform().Translate({0, kDebugMoveSpeed * dt, 0});
    climbedHeight += kDebugMoveSpeed * dt;
  }
  if ((input.GetKey(engine::Key::Down) && aids.Use("Down key")) || debugMoveDown) {
    GetTransform().Translate({0, -kDebugMoveSpeed * dt, 0});
    climbedHeight -= kDebugMoveSpeed * dt;
    // The floor restores the position as well as the height, so the two agree again at the bottom.
    if (climbedHeight < 0) {
      climbedHeight = 0;
      GetTransform().SetPosition(startPos);
    }
  }
}

void PlayerCharacter::ClaspBothHands() {
  for (Hand* hand : {leftHand.Get(), rightHand.Get()}) {
    if (hand != nullptr) hand->Clasp();
  }
}

void PlayerCharacter::ReleaseBothHands() {
  for (Hand* hand : {leftHand.Get(), rightHand.Get()}) {
    if (hand != nullptr) hand->Release();
  }
}

float PlayerCharacter::GetCurrentSpeed() const {
  const Speedometer* s = speedometer.Get();
  return s != nullptr ? s->GetSpeed(SpeedometerReadout::HalfSecond, true) : 0.0f;
}

// A negative amount takes time off, but never below zero: 12 seconds with -20 gives 0.
void PlayerCharacter::ApplyTimePenalty(float timeToAdd) {
  climbedDuration = std::max(0.0f, climbedDuration + timeToAdd);
}

void PlayerCharacter::HitGround() {
  if (currentlyFlinging) StopFling();
  GetTransform().SetPosition(startPos);
  climbedHeight = 0;
}

GameMode PlayerCharacter::CurrentMode() {
  // With no Main the mode is Infinite, so Update never ends the climb by height.
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->currentGameMode : GameMode::Infinite;
}

// ---- looks

void PlayerCharacter::SetAppearance() {
  // Colour and accessory are copied from the static values here, so a look chosen after Awake
  // shows on this climber only when this runs again.
  if (engine::SpriteRenderer* face = baseFace.Get()) face->color = skinColour;
  for (Hand* hand : {leftHand.Get(), rightHand.Get()}) {
    if (hand != nullptr) hand->UpdateAppearance(skinColour);
  }
  if (BodyAccessory* a = accessory.Get()) a->SetupAccessroy(accessoryType);
}

void PlayerCharacter::SetMouthSprite() {
  // The comparison below is strict: with a maximum of 100, a health of 75 already shows the
  // worried mouth.
  engine::SpriteRenderer* m = mouth.Get();
  if (m == nullptr) return;
  (currentHealth > 0.75f * maxHealth ? mouthHappy : mouthWorried).ApplyTo(*m);
}

// ---- eyes

float PlayerCharacter::RandomRange(float min, float max) {
  return std::uniform_real_distribution<float>(min, max)(eyeRandom);
}

void PlayerCharacter::PushEyes(engine::Vec2 leftForce, engine::Vec2 rightForce) {
  if (engine::RigidBody* eye = leftEyeball.Get()) eye->AddForce(leftForce);
  if (engine::RigidBody* eye = rightEyeball.Get()) eye->AddForce(rightForce);
}

void PlayerCharacter::KeepEyesOnFace() {
  // The springs bring the eyes back, but a hard shove must never throw one off the face.
  auto keep = [](engine::RigidBody* eye, engine::Vec3 rest) {
    if (eye == nullptr) return;
    engine::Transform& t = eye->GetTransform();
    const engine::Vec2 off = (t.LocalPosition() - rest).XY();
    const float d = off.Length();
    // Returning here also keeps a zero length away from the division below. Beyond the radius the
    // offset is shortened but keeps its direction: (0.3, 0.4) has length 0.5, is scaled by 0.28
    // and becomes (0.084, 0.112), which is 0.14 long.
    if (d <= kEyeWanderRadius) return;
    t.SetLocalPosition(rest + engine::Vec3(off * (kEyeWanderRadius / d)));
  };
  keep(leftEyeball.Get(), leftEyeRest);
  keep(rightEyeball.Get(), rightEyeRest);
}

}  // namespace handhold
