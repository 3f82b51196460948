// MusicPlayer: plays one music track at a time on its own audio source. A change of track fades
// the one playing out over a second of real time (the first track of the process starts at once),
// optionally waits a pause of silence, then starts whatever track was asked for last. Fades and
// pauses count real time, so they run while the game is paused. The engine's audio does not pause
// when the app goes to the background, so the player pauses and resumes the music itself.
#pragma once

#include <memory>

#include "core/game_mode.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class AudioSource;
}

namespace handhold {

class MusicPlayer : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  static engine::Ref<MusicPlayer> instance;

  engine::Ref<engine::AudioSource> musicSource;  // the source on this object, taken when it wakes
  std::shared_ptr<engine::AudioClip> title;
  std::shared_ptr<engine::AudioClip> tute;
  std::shared_ptr<engine::AudioClip> gameOver;
  std::shared_ptr<engine::AudioClip> regularClimb;
  std::shared_ptr<engine::AudioClip> dramaticClimb;

  bool alreadyPlaying = false;  // a track has been started
  std::shared_ptr<engine::AudioClip> queuedClip;
  bool switchingSong = false;
  bool delaying = false;
  float delayDuration = 0;

  void PlayTitleMusic();
  // Tutorial: tute; FixedHeight: regularClimb; Infinite: dramaticClimb.
  void PlayGameModeMusic(GameMode gameMode);
  void PlayGameOverMusic();
  // The next switch waits this many seconds of silence before playing.
  void DelayQueuedMusic(float timeToDelay);
  // Stops the source; the queue and the switch state are left as they are.
  void StopMusic();

 protected:
  void Awake() override;
  void OnAppPause(bool paused) override;

 private:
  void SwitchSong();
  engine::Routine StartFade(float duration, float targetVolume);
  void FadeOver();
  engine::Routine DelayBeforeNextSong();
  void PlayQueuedClip();
};

}  // namespace handhold
