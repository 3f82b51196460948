// Plays clips through a mixer group: one main voice (Play/Stop, once or looped, the voice a
// music fade works on) and any number of overlapping one-shots. Every voice sounds at
// volume × one-shot scale × group gain, and follows changes of either while it plays.
// AudioSource is the component face of this class.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice_table.h"

namespace engine {

class MixerGroup;

class SoundPlayer {
 public:
  explicit SoundPlayer(MixerGroup* group = nullptr);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  MixerGroup* Group() const { return group; }
  void SetGroup(MixerGroup* newGroup);

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  void SetClip(std::shared_ptr<AudioClip> newClip) { clip = std::move(newClip); }
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }
  float Volume() const { return volume; }
  // 0..1, applied at once to the sounds already playing.
  void SetVolume(float value);

  // Starts the clip from its beginning as the main voice, replacing the previous main voice.
  void Play();
  // Plays a clip once over whatever is playing; stream clips replace the main voice instead.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // Stops the main voice and every one-shot.
  void Stop();
  // Holds the main voice where it is (the app went to the background) and lets it go on.
  void Pause();
  void UnPause();
  bool IsPaused() const;
  // Whether the main voice is sounding (or paused).
  bool IsPlaying() const;

  // The linear gain a voice of this player sounds at, before its one-shot scale.
  float EffectiveGain() const;
  // Pushes the current gain to every live voice.
  void ApplyGain();

 private:
  friend class MixerGroup;

  // Voices hold their clips: SDL_mixer stops a channel when its chunk is freed.
  struct OneShot {
    Voice voice;
    float scale;
    std::shared_ptr<AudioClip> clip;
  };

  Voice Start(AudioClip& what, bool looped, float gain);

  MixerGroup* group = nullptr;
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;
  Voice main;
  std::shared_ptr<AudioClip> mainClip;
  std::vector<OneShot> oneShots;
};

}  // namespace engine
