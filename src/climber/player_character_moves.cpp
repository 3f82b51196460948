// The climber's fling, dodge and slip.
#include <cmath>

#include <spdlog/spdlog.h>

#include "audio/sound_effect_manager.h"
#include "climber/body.h"
#include "climber/climber_effects.h"
#include "climber/hand.h"
#include "climber/player_character.h"
#include "climber/speedometer.h"
#include "core/simple_timer.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"

namespace handhold {

namespace {

// Hands more than this apart during a fling draw the higher one down, at this speed.
constexpr float kFlingHandGap = 1;
constexpr float kFlingHandDropSpeed = 30;
constexpr float kDodgeOffset = 3;
// A dodging body this close to its goal is there.
constexpr float kDodgeArrival = 0.1f;

}  // namespace

// Prepares what Fling and StopFling replay: a cooldown timer that reports to FlingRecharged, and
// two paused speed curves.
void PlayerCharacter::SetUpFling() {
  SimpleTimer& timer = GetObject().AddComponent<SimpleTimer>();
  timer.SetTimer(flingCooldownDuration, false, false);
  timer.TimerComplete.Subscribe(this, &PlayerCharacter::FlingRecharged);
  flingCooldownTimer = &timer;

  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetEngine());
  auto curve = [&](float peak, float riseSeconds, float fallSeconds) {
    // Both curves read and write the same currentFlingSpeed, which FlingMovement turns into
    // height, so only one of them may run at a time.
    auto get = [this] { return currentFlingSpeed; };
    auto set = [this](const float& v) { currentFlingSpeed = v; };
    auto rise = tweens.Manager().To<float>(get, set, peak, riseSeconds);
    rise->From(0);
    auto fall = tweens.Manager().To<float>(get, set, maxFlingFallSpeed, fallSeconds);
    fall->From(peak);
    std::shared_ptr<engine::Sequence> sequence = tweens.CreateSequence(*this);
    sequence->Append(rise).Append(fall);
    // Kept and replayed by every fling; after its end it holds the fall speed.
    sequence->SetAutoKill(false);
    sequence->Pause();
    return sequence;
  };
  flingSpeedSequence = curve(maxFlingRiseSpeed, 0.5f, 2.0f);
  // The boosted curve peaks at 80 instead of 40 and gets there in 0.4 s, but ends on the same fall
  // speed of -50.
  flingSpeedSequenceWithPowerup = curve(2 * maxFlingRiseSpeed, 0.4f, 1.5f);
}

void PlayerCharacter::Fling() {
  if (!allowFlings || slipping) return;
  if (!flingReady) {
    FlingNotReady.Raise();
    return;
  }
  ReleaseBothHands();
  if (Body* b = bodyComponent.Get()) b->Fling();
  SoundEffectManager::PlayEffect(flingSound);
  if (ClimberEffects* e = effects.Get()) e->FlingStarted();
  currentlyFlinging = true;
  flingReady = false;
  // The power-up flag is read at launch, so gaining or losing it during the fling leaves the
  // running curve as it is.
  auto& chosen = powerup_FlingSpeedBoostActive ? flingSpeedSequenceWithPowerup : flingSpeedSequence;
  auto& other = powerup_FlingSpeedBoostActive ? flingSpeedSequence : flingSpeedSequenceWithPowerup;
  // A curve left running by the last fling would write the speed too.
  if (other) other->Pause();
  if (chosen) chosen->Restart();
}

void PlayerCharacter::FlingMovement(float dt) {
  Hand* left = leftHand.Get();
  Hand* right = rightHand.Get();
  if (left != nullptr && right != nullptr &&
      std::fabs(left->LocalHeight() - right->LocalHeight()) > kFlingHandGap) {
    Hand& higher = left->LocalHeight() > right->LocalHeight() ? *left : *right;
    // At 1/60 s per frame this asks for a drop of 0.5 units, repeated each frame while the gap is
    // above 1.
    higher.MoveHand({0, -kFlingHandDropSpeed * dt});
  }
  const float rise = currentFlingSpeed * dt;
  GetTransform().Translate({0, rise, 0});
  // The height counter must move by the same amount as the transform, since the ground test below
  // and the height readings use climbedHeight, not the position.
  climbedHeight += rise;
  PushEyes({0, rise * RandomRange(5, 15)}, {0, rise * RandomRange(5, 15)});
  if (climbedHeight < 0) HitGround();
}

// Reached from the fling key, or from StopMovingHand once both hands are clasping. flingReady
// stays false here; FlingRecharged sets it back when the timer restarted below completes.
void PlayerCharacter::StopFling() {
  ClaspBothHands();
  if (Body* b = bodyComponent.Get()) b->StopFling();
  if (Speedometer* s = speedometer.Get()) s->ResetSpeed();
  if (ClimberEffects* e = effects.Get()) e->FlingEnded();
  SoundEffectManager::PlayEffect(climbSound);
  currentlyFlinging = false;
  spdlog::info("stop fling");
  // The recharge counts from the end of the fling.
  if (SimpleTimer* timer = flingCooldownTimer.Get()) timer->ResetTimer();
}

void PlayerCharacter::FlingRecharged() {
  spdlog::info("Fling ready!");
  flingReady = true;
  SoundEffectManager::PlayEffect(flingReadySound);
  FlingHasRecharged.Raise();
}

void PlayerCharacter::FlingCooldownReductionPowerupEffect() {
  SimpleTimer* timer = flingCooldownTimer.Get();
  if (timer == nullptr) return;
  // With the default 5 s the reduced cooldown is about 1.67 s.
  const float duration =
      powerup_FlingCooldownReductionActive ? flingCooldownDuration / 3 : flingCooldownDuration;
  timer->UpdateDuration(duration, true);
}

float PlayerCharacter::GetFlingCooldownValue() const {
  // A ready fling reads full, also at the start of a run, before any cooldown has run.
  if (flingReady) return 1.0f;
  const SimpleTimer* timer = flingCooldownTimer.Get();
  // The timer reports what is left, so 0.25 remaining reads as 0.75 recharged.
  return timer != nullptr ? 1 - timer->GetPercentTimeRemaining() : 1.0f;
}

void PlayerCharacter::DodgeRight() {
  SoundEffectManager::PlayEffect(dodgeSound);
  currentlyDodging = true;
  dodgeMovement = true;
  currentDodgeSpeed = dodgeSideSpeed;
  bodyXGoal = kDodgeOffset;
  // The eyes are pushed against the body's direction, so they seem to lag behind it.
  PushEyes({-RandomRange(50, 250), 0}, {-RandomRange(50, 250), 0});
}

void PlayerCharacter::DodgeLeft() {
  SoundEffectManager::PlayEffect(dodgeSound);
  currentlyDodging = true;
  dodgeMovement = true;
  currentDodgeSpeed = dodgeSideSpeed;
  bodyXGoal = -kDodgeOffset;
  PushEyes({RandomRange(50, 250), 0}, {RandomRange(50, 250), 0});
}

void PlayerCharacter::StopDodging() {
  currentlyDodging = false;
  dodgeMovement = true;
  currentDodgeSpeed = dodgeReturnSpeed;
  bodyXGoal = 0;
}

// Moves the body towards bodyXGoal, sideways only. min and max cap the step at the goal, so a long
// frame can't overshoot. At 30 units per second and 1/60 s frames, going from 0 to 3 takes six
// steps of 0.5, and the next call finds the goal reached and clears dodgeMovement.
void PlayerCharacter::DodgeTravel(float dt) {
  engine::SceneObject* b = body.Get();
  if (b == nullptr) return;
  engine::Transform& t = b->GetTransform();
  engine::Vec3 p = t.LocalPosition();
  if (std::fabs(p.x - bodyXGoal) <= kDodgeArrival) {
    p.x = bodyXGoal;
    dodgeMovement = false;
  } else {
    const float step = currentDodgeSpeed * dt;
    p.x = p.x < bodyXGoal ? std::min(bodyXGoal, p.x + step) : std::max(bodyXGoal, p.x - step);
  }
  t.SetLocalPosition(p);
}

// A call during a slip plays the sound but neither restarts nor lengthens it; the first
// EndSlipAfter still decides when it ends.
void PlayerCharacter::Slip(float overrideSlipTime) {
  SoundEffectManager::PlayEffect(slipSound);
  if (slipping) return;
  spdlog::info("SLIP!");
  slipping = true;
  ReleaseBothHands();
  if (ClimberEffects* e = effects.Get()) e->Slipped();
  const float d = overrideSlipTime != 0 ? overrideSlipTime : slipDuration;
  StartRoutine(EndSlipAfter(d));
}

// Until the wait ends, the slipping flag makes the hand methods and Fling return early; then both
// hands clasp again.
engine::Routine PlayerCharacter::EndSlipAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  slipping = false;
  ClaspBothHands();
}

}  // namespace handhold
