/*
 * Starts voices in the shared voice table and keeps the handles, so that later changes of volume
 * or group reach them. The player's volume and its group's gain are multiplied in one place, and
 * ApplyGain pushes the product to the main voice and the one-shots. Shared pointers to the clips
 * are held beside the voices, so a clip outlives its use even if the owner drops it.
 */
#include "engine/audio/sound_player.h"

#include <algorithm>

#include "engine/audio/mixer_group.h"

namespace engine {

SoundPlayer::SoundPlayer(MixerGroup* group) {
  SetGroup(group);
}

SoundPlayer::~SoundPlayer() {
  Stop();
  if (group) group->Detach(this);
}

void SoundPlayer::SetGroup(MixerGroup* newGroup) {
  if (group == newGroup) return;
  if (group) group->Detach(this);
  group = newGroup;
  if (group) group->Attach(this);
  ApplyGain();
}

void SoundPlayer::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  ApplyGain();
}

float SoundPlayer::EffectiveGain() const {
  return volume * (group ? group->Gain() : 1.0f);
}

Voice SoundPlayer::Start(AudioClip& what, bool looped, float gain) {
  if (what.IsStream()) return VoiceTable::StartMusic(what.Music(), looped, gain);
  return VoiceTable::StartChunk(what.Chunk(), looped, gain);
}

void SoundPlayer::Play() {
  VoiceTable::Stop(main);
  main = {};
  // Held apart from clip, so SetClip during playback does not release the sound being heard.
  mainClip = clip;
  if (clip) main = Start(*clip, loop, EffectiveGain());
}

void SoundPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) return;
  if (oneShot->IsStream()) {
    // There is one music stream; a song played as a one-shot simply becomes the main voice.
    VoiceTable::Stop(main);
    mainClip = oneShot;
    main = Start(*oneShot, false, EffectiveGain() * volumeScale);
    return;
  }
  // Finished one-shots are dropped here, on the next one-shot, which also releases their clips.
  std::erase_if(oneShots, [](const OneShot& shot) { return !VoiceTable::IsPlaying(shot.voice); });
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  Voice voice = Start(*oneShot, false, EffectiveGain() * scale);
  // A zero ticket is treated as no voice, so there is nothing to track.
  if (voice.ticket != 0) oneShots.push_back({voice, scale, oneShot});
}

void SoundPlayer::Stop() {
  VoiceTable::Stop(main);
  main = {};
  mainClip.reset();
  // Voices are stopped before the list, and with it the clips, is released.
  for (const OneShot& shot : oneShots) VoiceTable::Stop(shot.voice);
  oneShots.clear();
}

void SoundPlayer::Pause() {
  VoiceTable::Pause(main);
}

void SoundPlayer::UnPause() {
  VoiceTable::Resume(main);
}

bool SoundPlayer::IsPaused() const {
  return VoiceTable::IsPaused(main);
}

bool SoundPlayer::IsPlaying() const {
  return VoiceTable::IsPlaying(main);
}

void SoundPlayer::ApplyGain() {
  const float gain = EffectiveGain();
  VoiceTable::SetGain(main, gain);
  for (const OneShot& shot : oneShots) VoiceTable::SetGain(shot.voice, gain * shot.scale);
}

}  // namespace engine
