/*
 * Runs one gust at a time. ActivateWind picks a side and a length, StartGust arms the timer,
 * starts the particles and raises the flags, and the timer's TimerComplete event leads to
 * WindOver, which lowers them again. windActive and the run controller's flag change together.
 * Awake has to come first, because it finds the particles, records the offset and creates the
 * timer that ends a gust.
 */
#include "mountain/wind.h"

#include <cmath>

#include "audio/sound_effect_manager.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "core/simple_timer.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "mountain/game_manager.h"
#include "mountain/spawn_log.h"

namespace handhold {

engine::Ref<Wind> Wind::instance;
engine::Ref<GameManager> Wind::gameManager;

void Wind::Awake() {
  // The newest Wind wins. OnDestroy clears the shared reference only if it still points at the
  // object going away, so the older one cannot erase its successor.
  if (Wind* other = instance.Get(); other != nullptr && other != this)
    GetEngine().Destroy(other->GetObject());
  instance = this;
  windParticleSystem = GetObject().GetComponent<engine::ParticleSystem>();
  xOffset = GetTransform().LocalPosition().x;
  SimpleTimer& timer = GetObject().AddComponent<SimpleTimer>();
  timer.SetTimer(duration, false, false);
  timer.TimerComplete.Subscribe(this, &Wind::WindOver);
  windTimer = &timer;
}

void Wind::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void Wind::Update() {
  if (GetEngine().System<engine::Input>().GetKeyDown(engine::Key::B) &&
      GetEngine().System<DeveloperAids>().Use("gust key")) {
    ActivateWind(1);
  }
}

void Wind::SetWindBlowing(bool blowing) {
  if (GameManager* gm = gameManager.Get()) gm->windBlowing = blowing;
}

void Wind::ActivateWind(float durationScaler) {
  const float s = durationScaler;
  SpawnLog& log = SpawnLog::Of(GetEngine());
  // Tested before windActive, so the tutorial's gust starts afresh at its fixed length even while
  // another blows.
  if (s == kTutorialGust) {
    SetDirection();
    duration = kTutorialGustSeconds;
  } else if (windActive) {
    // The draw is added to the whole length: at scaler 1, a 3-second gust that draws 2.5 becomes
    // 5.5. The side stays as it was, and the early return avoids StartGust, which would reset the
    // countdown.
    const float extra = Main::GetSeededRandomFloat(kGustMinSeconds * s, kGustMaxSeconds * s);
    duration += extra;
    if (SimpleTimer* timer = windTimer.Get()) timer->UpdateDuration(duration, false);
    SoundEffectManager::PlayEffect(windSound);
    log.RecordGust(onrightSide, duration, /*lengthened=*/true);
    return;
  } else {
    // The side is drawn before the length; swapping the two would change the gusts a given seed
    // produces.
    SetDirection();
    duration = Main::GetSeededRandomFloat(kGustMinSeconds * s, kGustMaxSeconds * s);
  }
  log.RecordGust(onrightSide, duration, /*lengthened=*/false);
  StartGust();
}

void Wind::StartGust() {
  if (SimpleTimer* timer = windTimer.Get()) timer->ResetTimer(duration);
  if (engine::ParticleSystem* particles = windParticleSystem.Get()) particles->Play();
  windActive = true;
  SetWindBlowing(true);
  SoundEffectManager::PlayEffect(windSound);
}

void Wind::SetDirection() {
  onrightSide = Main::GetSeededRandomBool();
  engine::Transform& t = GetTransform();
  engine::Vec3 local = t.LocalPosition();
  local.x = onrightSide ? xOffset : -xOffset;
  t.SetLocalPosition(local);
  t.SetLocalRotation(onrightSide ? 0.0f : 180.0f);
  // Particles fly in world space and ignore the object's turn, so the gust's direction is turned
  // here: it blows away from the side it comes from.
  if (engine::ParticleSystem* particles = windParticleSystem.Get()) {
    engine::ParticleSettings& p = particles->settings;
    // Working from magnitudes gives the same result whichever way the last gust blew. A range of
    // -5 to -2 yields slow 2 and fast 5, so the right side gets -5 to -2 and the left 2 to 5, with
    // min still below max.
    const float a = std::fabs(p.velocityMin.x);
    const float b = std::fabs(p.velocityMax.x);
    const float slow = std::fmin(a, b);
    const float fast = std::fmax(a, b);
    p.velocityMin.x = onrightSide ? -fast : slow;
    p.velocityMax.x = onrightSide ? -slow : fast;
  }
}

void Wind::WindOver() {
  if (engine::ParticleSystem* particles = windParticleSystem.Get()) particles->Stop();
  windActive = false;
  SetWindBlowing(false);
}

void Wind::NewGame() {
  // WindOver follows a countdown that has run out; here it may still be running, so it is stopped
  // first.
  if (SimpleTimer* timer = windTimer.Get()) timer->StopTimer();
  if (engine::ParticleSystem* particles = windParticleSystem.Get()) particles->Stop();
  windActive = false;
  SetWindBlowing(false);
}

}  // namespace handhold
