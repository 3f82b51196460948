/*
 * Produces one sample per call from a phase that wraps within 0..1 and advances by hz /
 * sampleRate. Noise leaves the phase alone and draws on the random state, which NextRandom shares,
 * so extra draws shift the noise that follows.
 */
#include "engine/audio/oscillator.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Smooths the jump of a naive saw or square over one sample, which removes most aliasing.
float PolyBlep(float t, float dt) {
  // Just after the jump the correction runs from -1 to 0 over one step; just before it, from 0 up
  // to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

// Xorshift never leaves zero, so seed 0 is replaced.
Oscillator::Oscillator(Waveform waveform, float pulseWidth, std::uint32_t seed)
    : waveform(waveform), pulseWidth(pulseWidth), state(seed == 0 ? 0x9E3779B9u : seed) {}

float Oscillator::NextRandom() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // The top 24 bits fit a float exactly, which keeps the result below 1.
  return static_cast<float>(state >> 8) / 16777216.0f;
}

float Oscillator::Next(float hz, float sampleRate) {
  if (waveform == Waveform::Noise) return NextRandom() * 2.0f - 1.0f;
  const float dt = hz / sampleRate;
  float out = 0.0f;
  switch (waveform) {
    case Waveform::Sine:
      out = std::sin(2.0f * std::numbers::pi_v<float> * phase);
      break;
    case Waveform::Saw:
      out = 2.0f * phase - 1.0f - PolyBlep(phase, dt);
      break;
    case Waveform::Square: {
      out = phase < pulseWidth ? 1.0f : -1.0f;
      out += PolyBlep(phase, dt);
      // The falling edge sits at pulseWidth, so its correction needs the phase measured from
      // there.
      float shifted = phase - pulseWidth;
      if (shifted < 0.0f) shifted += 1.0f;
      out -= PolyBlep(shifted, dt);
      break;
    }
    case Waveform::Triangle:
      out = 1.0f - 4.0f * std::fabs(phase - 0.5f);
      break;
    case Waveform::Noise:
      break;
  }
  phase += dt;
  phase -= std::floor(phase);
  return out;
}

}  // namespace engine
