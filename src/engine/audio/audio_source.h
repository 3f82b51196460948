// AudioSource: the component that plays sound on a scene object. It plays its clip once or
// looped as the main voice (Play, Stop, IsPlaying; the voice music fades work on through the
// volume) and any number of overlapping one-shots (PlayOneShot), all at volume × the gain of its
// mixer group ("Music" or "Effects"). Disabling or destroying it stops what it plays.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_player.h"
#include "engine/core/component.h"

namespace engine {

class MixerGroup;

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return player.Clip(); }
  void SetClip(std::shared_ptr<AudioClip> clip) { player.SetClip(std::move(clip)); }
  bool Loop() const { return player.Loop(); }
  void SetLoop(bool loop) { player.SetLoop(loop); }
  float Volume() const { return player.Volume(); }
  // 0..1; takes effect at once on what is playing.
  void SetVolume(float volume) { player.SetVolume(volume); }
  // Starts the clip when the source is enabled.
  bool PlayOnAwake() const { return playOnAwake; }
  void SetPlayOnAwake(bool value) { playOnAwake = value; }

  // Routes to the engine mixer's group of that name; an unknown name is logged and leaves the
  // routing as it was.
  void SetOutputGroup(std::string_view groupName);
  MixerGroup* OutputGroup() const { return player.Group(); }

  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  void Stop() { player.Stop(); }
  bool IsPlaying() const { return player.IsPlaying(); }
  // Holds the main voice where it is and lets it go on from there.
  void Pause() { player.Pause(); }
  void UnPause() { player.UnPause(); }
  bool IsPaused() const { return player.IsPaused(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ReadyToPlay() const;

  SoundPlayer player;
  bool playOnAwake = false;
};

}  // namespace engine
