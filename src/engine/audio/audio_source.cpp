/*
 * Guards the sound player with the component's state: Play and PlayOneShot go through only while
 * the source is active and enabled, and disabling stops the player. Mixer groups come from the
 * engine's AudioSystem.
 */
#include "engine/audio/audio_source.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_system.h"
#include "engine/core/scene_object.h"

namespace engine {

void AudioSource::SetOutputGroup(std::string_view groupName) {
  MixerGroup* group = AudioSystem::Of(GetEngine()).Mixer().FindGroup(groupName);
  if (!group) {
    spdlog::error("audio: {} has no mixer group '{}'; use Music or Effects", GetObject().Name(),
                  groupName);
    return;
  }
  player.SetGroup(group);
}

bool AudioSource::ReadyToPlay() const {
  if (IsActiveAndEnabled()) return true;
  spdlog::warn("audio: the source on {} is disabled or inactive; enable it before playing",
               GetObject().Name());
  return false;
}

void AudioSource::Play() {
  if (ReadyToPlay()) player.Play();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (ReadyToPlay()) player.PlayOneShot(clip, volumeScale);
}

void AudioSource::OnEnable() {
  AudioSystem::Of(GetEngine());  // opens the device before the first sound
  // Goes straight to the player, past ReadyToPlay and its warning; without a clip nothing starts.
  if (playOnAwake && player.Clip()) player.Play();
}

void AudioSource::OnDisable() {
  player.Stop();
}

}  // namespace engine
