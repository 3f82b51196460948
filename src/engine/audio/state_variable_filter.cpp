/*
 * Filters one sample per call; SetCutoff turns cutoff and Q into coefficients without touching the
 * two state values, so it can be called between samples.
 */
#include "engine/audio/state_variable_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void StateVariableFilter::SetCutoff(float hz, float q, float sampleRate) {
  const float nyquistSafe = sampleRate * 0.45f;
  // The tangent below grows without bound towards half the sample rate, so the cutoff stops at 45
  // percent: 19845 Hz at a rate of 44100.
  const float fc = std::clamp(hz, 10.0f, nyquistSafe);
  const float g = std::tan(std::numbers::pi_v<float> * fc / sampleRate);
  k = 1.0f / std::max(q, 0.1f);
  a1 = 1.0f / (1.0f + g * (g + k));
  a2 = g * a1;
  a3 = g * a2;
}

float StateVariableFilter::Process(float input, FilterMode mode) {
  const float v3 = input - ic2;
  const float v1 = a1 * ic1 + a2 * v3;
  const float v2 = ic2 + a2 * ic1 + a3 * v3;
  ic1 = 2.0f * v1 - ic1;
  ic2 = 2.0f * v2 - ic2;
  switch (mode) {
    case FilterMode::LowPass:
      return v2;
    case FilterMode::HighPass:
      return input - k * v1 - v2;
    case FilterMode::BandPass:
      return k * v1;  // scaled to unity gain at the centre, whatever the Q
    case FilterMode::None:
      break;
  }
  return input;
}

}  // namespace engine
