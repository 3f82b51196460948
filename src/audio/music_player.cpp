/*
 * Changes tracks through a small state machine. A Play method stores the wanted clip in queuedClip
 * and calls SwitchSong, which fades out the old track or, before the first one, moves straight on.
 * FadeOver then inserts the silence if one was requested, and PlayQueuedClip starts the clip.
 * switchingSong stays set throughout, so a single switch runs at a time.
 */
#include "audio/music_player.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace handhold {

engine::Ref<MusicPlayer> MusicPlayer::instance;

void MusicPlayer::Awake() {
  // A second player destroys its whole object and leaves the first in charge. A player already
  // marked for destruction does not count, so its successor can take over.
  if (MusicPlayer* live = instance.Get(); live && live != this && !live->IsDestroyRequested()) {
    GetEngine().Destroy(GetObject());
    return;
  }
  instance = this;
  musicSource = GetObject().GetComponent<engine::AudioSource>();
  if (!musicSource) {
    spdlog::error("MusicPlayer on {}: no AudioSource on the object; no music will play",
                  GetObject().Name());
  }
}

void MusicPlayer::PlayTitleMusic() {
  queuedClip = title;
  SwitchSong();
}

void MusicPlayer::PlayGameModeMusic(GameMode gameMode) {
  switch (gameMode) {
    case GameMode::Tutorial:
      queuedClip = tute;
      break;
    case GameMode::FixedHeight:
      queuedClip = regularClimb;
      break;
    case GameMode::Infinite:
      queuedClip = dramaticClimb;
      break;
  }
  SwitchSong();
}

void MusicPlayer::PlayGameOverMusic() {
  queuedClip = gameOver;
  SwitchSong();
}

// The flag is read when the fade ends, so with 2 seconds here the one-second fade is followed by
// two seconds of silence. The first track has no fade, so for it this must be called before the
// Play method.
void MusicPlayer::DelayQueuedMusic(float timeToDelay) {
  delaying = true;
  delayDuration = timeToDelay;
}

void MusicPlayer::StopMusic() {
  if (engine::AudioSource* source = musicSource.Get()) source->Stop();
}

void MusicPlayer::SwitchSong() {
  // The switch under way plays whatever is queued when it gets there, so the newest request wins.
  if (switchingSong) return;
  switchingSong = true;
  if (alreadyPlaying) {
    StartRoutine(StartFade(kFadeSeconds, 0));
    return;
  }
  StopMusic();
  FadeOver();
}

engine::Routine MusicPlayer::StartFade(float duration, float targetVolume) {
  const engine::AudioSource* source = musicSource.Get();
  const float startVolume = source ? source->Volume() : 0.0f;
  const std::int64_t begin = GetTime().UnscaledUnits();
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::WaitTicks{1};
    elapsed = static_cast<float>(GetTime().UnscaledUnits() - begin) /
              static_cast<float>(engine::Time::kUnitsPerSecond);
    // Looked up again after each wait, since the source may have gone meanwhile. Fading from 0.8
    // to 0 over one second, 0.25 seconds in gives 0.6.
    if (engine::AudioSource* live = musicSource.Get()) {
      const float t = std::min(elapsed / duration, 1.0f);
      live->SetVolume(startVolume + (targetVolume - startVolume) * t);
    }
  }
  StopMusic();
  FadeOver();
}

void MusicPlayer::FadeOver() {
  if (delaying) {
    StartRoutine(DelayBeforeNextSong());
  } else {
    PlayQueuedClip();
  }
}

engine::Routine MusicPlayer::DelayBeforeNextSong() {
  co_await engine::WaitRealSeconds{delayDuration};
  delaying = false;
  PlayQueuedClip();
}

void MusicPlayer::PlayQueuedClip() {
  engine::AudioSource* source = musicSource.Get();
  if (queuedClip && source) {
    source->SetClip(queuedClip);
    source->SetVolume(1);
    source->Play();
    alreadyPlaying = true;
  }
  // Cleared even when nothing could be played; otherwise later requests would be queued but never
  // started.
  switchingSong = false;
}

void MusicPlayer::OnAppPause(bool paused) {
  engine::AudioSource* source = musicSource.Get();
  if (!source) return;
  if (paused) {
    source->Pause();
  } else {
    source->UnPause();
  }
}

}  // namespace handhold
