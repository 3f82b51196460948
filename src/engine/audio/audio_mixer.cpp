/*
 * Resolves names to the two member groups by exact, case-sensitive match and passes decibel levels
 * on to them. Group names ("Music") and parameter names ("musicVolume") are separate sets, so
 * neither lookup accepts the other's.
 */
#include "engine/audio/audio_mixer.h"

#include <spdlog/spdlog.h>

namespace engine {

MixerGroup* AudioMixer::FindGroup(std::string_view name) {
  if (name == music.Name()) return &music;
  if (name == effects.Name()) return &effects;
  return nullptr;
}

MixerGroup* AudioMixer::GroupOfParameter(std::string_view parameter) {
  if (parameter == "musicVolume") return &music;
  if (parameter == "effectVolume") return &effects;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  MixerGroup* group = GroupOfParameter(parameter);
  if (!group) {
    spdlog::error("audio: the mixer has no parameter '{}'; use musicVolume or effectVolume",
                  parameter);
    return false;
  }
  group->SetDecibels(decibels);
  return true;
}

// Reports the level the group kept after its clamp, so -100 set through SetFloat reads back as
// -80.
std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  if (parameter == "musicVolume") return music.Decibels();
  if (parameter == "effectVolume") return effects.Decibels();
  return std::nullopt;
}

}  // namespace engine
