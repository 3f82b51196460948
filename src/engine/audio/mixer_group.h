// One channel strip of the mixer ("Music", "Effects"): a level in decibels applied as linear
// gain to every player routed through it, at once, including sounds already playing.
#pragma once

#include <string>
#include <vector>

namespace engine {

class SoundPlayer;

class MixerGroup {
 public:
  explicit MixerGroup(std::string name) : name(std::move(name)) {}
  MixerGroup(const MixerGroup&) = delete;
  MixerGroup& operator=(const MixerGroup&) = delete;
  ~MixerGroup();

  const std::string& Name() const { return name; }
  float Decibels() const { return decibels; }
  // 10^(dB/20), 0 at -80 dB or below.
  float Gain() const { return gain; }
  void SetDecibels(float value);

 private:
  friend class SoundPlayer;
  void Attach(SoundPlayer* player);
  void Detach(SoundPlayer* player);

  std::string name;
  float decibels = 0.0f;
  float gain = 1.0f;
  std::vector<SoundPlayer*> players;  // kept by the players' constructors and destructors
};

}  // namespace engine
