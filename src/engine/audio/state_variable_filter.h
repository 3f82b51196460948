// A two-pole state-variable filter (the trapezoidal, zero-delay form), stable under cutoff
// sweeps, giving low-, high- and band-pass outputs from one state.
#pragma once

#include "engine/audio/sound_recipe.h"

namespace engine {

class StateVariableFilter {
 public:
  // Cutoff in Hz (clamped below Nyquist), resonance as Q.
  void SetCutoff(float hz, float q, float sampleRate);
  float Process(float input, FilterMode mode);

 private:
  float a1 = 1.0f, a2 = 0.0f, a3 = 0.0f, k = 1.414f;
  float ic1 = 0.0f, ic2 = 0.0f;
};

}  // namespace engine
