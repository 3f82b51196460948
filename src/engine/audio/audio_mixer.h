// The game's mixer: the groups "Music" and "Effects" and their exposed parameters "musicVolume"
// and "effectVolume", set in decibels (0 dB = unity, -80 dB = silent) and applied as linear gain
// 10^(dB/20) to everything routed through the group.
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/mixer_group.h"

namespace engine {

class AudioMixer {
 public:
  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  MixerGroup& Music() { return music; }
  MixerGroup& Effects() { return effects; }
  // "Music" or "Effects"; null for any other name.
  MixerGroup* FindGroup(std::string_view name);

  // Sets an exposed parameter in decibels; false (and a log line) for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  MixerGroup* GroupOfParameter(std::string_view parameter);

  MixerGroup music{"Music"};
  MixerGroup effects{"Effects"};
};

}  // namespace engine
