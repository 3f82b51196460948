// Wind: the gusts that blow across the face. A gust comes from one side (drawn from the run's
// seeded generator), shows its particles there, sounds, and keeps the run controller's
// windBlowing flag up until its countdown ends; a gust arriving while one blows lengthens it.
// The object spawner starts gusts on its wind countdown, the tutorial once, the B key any time.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

namespace handhold {

class GameManager;
class SimpleTimer;

class Wind : public engine::Component {
 public:
  // The durationScaler of the tutorial's gust, which always lasts kTutorialGustSeconds.
  static constexpr float kTutorialGust = -1;
  static constexpr float kTutorialGustSeconds = 4;
  // Seconds a gust lasts (or is lengthened by), times the scaler: [kMin, kMax).
  static constexpr float kGustMinSeconds = 2;
  static constexpr float kGustMaxSeconds = 4;

  static engine::Ref<Wind> instance;
  // Set by the run controller when it wakes.
  static engine::Ref<GameManager> gameManager;

  engine::Ref<engine::ParticleSystem> windParticleSystem;
  float duration = 1;
  bool windActive = false;
  engine::Ref<SimpleTimer> windTimer;
  bool onrightSide = false;
  // The object's local x when it woke: the gust stands at +xOffset or -xOffset.
  float xOffset = 0;
  std::shared_ptr<engine::AudioClip> windSound;

  // Starts a gust, or lengthens the one blowing; kTutorialGust starts the tutorial's gust.
  void ActivateWind(float durationScaler = 1);
  // A run starts: no gust.
  void NewGame();
  void WindOver();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetDirection();
  void StartGust();
  static void SetWindBlowing(bool blowing);
};

}  // namespace handhold
