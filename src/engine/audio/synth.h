// Renders sound recipes to mono 16-bit PCM. Everything is computed from the recipe and its seed,
// so the same recipe gives the same samples on every run (tests and replays rely on it).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

class Synth {
 public:
  explicit Synth(int sampleRate = 44100) : sampleRate(sampleRate) {}

  int SampleRate() const { return sampleRate; }

  // Mono samples of the whole recipe: as long as its longest layer, peak-normalised.
  std::vector<std::int16_t> Render(const SoundRecipe& recipe) const;

  // The same before normalisation and quantisation, in -1..1-ish floats.
  std::vector<float> RenderRaw(const SoundRecipe& recipe) const;

 private:
  void RenderLayer(const SynthLayer& layer, std::uint32_t seed, std::vector<float>& mix) const;

  int sampleRate;
};

}  // namespace engine
