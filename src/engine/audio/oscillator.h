// One band-limited oscillator (PolyBLEP-corrected square and saw) or a seeded white-noise source.
// Noise comes from a small xorshift generator so a recipe renders identically every time.
#pragma once

#include <cstdint>

#include "engine/audio/sound_recipe.h"

namespace engine {

class Oscillator {
 public:
  Oscillator(Waveform waveform, float pulseWidth, std::uint32_t seed);

  // Next sample in -1..1 at the given frequency.
  float Next(float hz, float sampleRate);

  // Uniform random value in 0..1 from the same seeded stream (for crackle grains).
  float NextRandom();

 private:
  Waveform waveform;
  float pulseWidth;
  float phase = 0.0f;
  std::uint32_t state;
};

}  // namespace engine
