/*
 * Renders a recipe to 16-bit samples in two stages. Every layer is first added into one float
 * buffer that is long enough for the latest layer end. The finished mix is then scaled by its
 * loudest sample, optionally saturated, and converted. Levels in the float mix are therefore
 * relative: a layer's gain counts against the other layers, and the recipe's peak sets the final
 * level.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/envelope.h"
#include "engine/audio/oscillator.h"
#include "engine/audio/state_variable_filter.h"

namespace engine {
namespace {

constexpr int kFilterUpdateInterval = 8;  // samples between cutoff updates during a sweep

// Moves by equal ratios, which the ear hears as even steps: from 400 to 100 Hz, halfway is 200,
// not 250. A ratio needs positive ends, so other values glide in a straight line.
float Glide(float from, float to, float fraction) {
  if (from <= 0.0f || to <= 0.0f) return from + (to - from) * fraction;
  return from * std::pow(to / from, fraction);
}

std::size_t SampleCount(float seconds, int sampleRate) {
  return seconds <= 0.0f ? 0 : static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

}  // namespace

void Synth::RenderLayer(const SynthLayer& layer, std::uint32_t seed,
                        std::vector<float>& mix) const {
  const float rate = static_cast<float>(sampleRate);
  const std::size_t first = SampleCount(layer.offset, sampleRate);
  const std::size_t count = SampleCount(layer.duration, sampleRate);
  Oscillator osc(layer.waveform, layer.pulseWidth, seed);
  // A separate generator with its own seed, so drawing grains does not disturb the noise of the
  // main oscillator.
  Oscillator grains(Waveform::Noise, 0.5f, seed ^ 0x5bd1e995u);
  StateVariableFilter filter;
  std::vector<StateVariableFilter> formants(layer.formants.size());
  for (std::size_t f = 0; f < formants.size(); ++f) {
    formants[f].SetCutoff(layer.formants[f].hz, layer.formants[f].q, rate);
  }
  const float sweep = layer.sweepSeconds > 0.0f ? layer.sweepSeconds : layer.duration;
  // Grains decay over about 4 ms; their density rises with crackle.
  const float grainDecay = std::exp(-1.0f / (0.004f * rate));
  const float grainChance = layer.crackle * 0.01f;
  float grain = 0.0f;

  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / rate;
    float hz = Glide(layer.startHz, layer.endHz, std::min(t / sweep, 1.0f));
    if (layer.vibratoSemitones != 0.0f) {
      const float wobble = std::sin(2.0f * std::numbers::pi_v<float> * layer.vibratoHz * t);
      hz *= std::exp2(layer.vibratoSemitones * wobble / 12.0f);
    }
    float s = osc.Next(hz, rate);
    if (layer.filter.mode != FilterMode::None) {
      // True for sample 0, so the cutoff is set before the first Process call.
      if (i % kFilterUpdateInterval == 0) {
        const float fc =
            Glide(layer.filter.startHz, layer.filter.endHz, t / std::max(layer.duration, 1e-6f));
        filter.SetCutoff(fc, layer.filter.resonance, rate);
      }
      s = filter.Process(s, layer.filter.mode);
    }
    if (!formants.empty()) {
      float voiced = 0.0f;
      for (std::size_t f = 0; f < formants.size(); ++f) {
        voiced += formants[f].Process(s, FilterMode::BandPass) * layer.formants[f].gain;
      }
      s = voiced;
    }
    if (layer.crackle > 0.0f) {
      grain *= grainDecay;
      if (grains.NextRandom() < grainChance)
        grain = std::max(grain, 0.3f + 0.7f * grains.NextRandom());
      // Blends steady and chopped sound: with crackle 0.25, three quarters of the level stay and
      // one quarter follows the grains.
      s *= (1.0f - layer.crackle) + layer.crackle * grain;
    }
    const std::size_t at = first + i;
    if (at < mix.size())
      mix[at] += s * layer.gain * EnvelopeLevel(layer.envelope, t, layer.duration);
  }
}

std::vector<float> Synth::RenderRaw(const SoundRecipe& recipe) const {
  std::size_t total = 0;
  for (const SynthLayer& layer : recipe.layers) {
    // Rounds offset and duration separately, just as RenderLayer does, so that the buffer fits the
    // last sample. At 44100 Hz, 0.1 s plus 0.3 s gives 4410 + 13230 = 17640.
    total = std::max(
        total, SampleCount(layer.offset, sampleRate) + SampleCount(layer.duration, sampleRate));
  }
  std::vector<float> mix(total, 0.0f);
  for (std::size_t l = 0; l < recipe.layers.size(); ++l) {
    // Each layer gets its own noise stream, so adding a layer does not change the others.
    const std::uint32_t seed = recipe.seed * 2654435761u + static_cast<std::uint32_t>(l) * 40503u;
    RenderLayer(recipe.layers[l], seed, mix);
  }
  return mix;
}

std::vector<std::int16_t> Synth::Render(const SoundRecipe& recipe) const {
  std::vector<float> mix = RenderRaw(recipe);
  float peak = 0.0f;
  for (float s : mix) peak = std::max(peak, std::fabs(s));
  std::vector<std::int16_t> out(mix.size(), 0);
  // A silent or empty mix is returned as zeros; going on would divide by zero.
  if (peak <= 0.0f) return out;
  const float drive = 1.0f + 4.0f * std::max(recipe.drive, 0.0f);
  // Dividing by this brings a full-scale sample back to 1, so drive raises the quieter parts
  // without moving the peak. A drive of 0.5 gives a factor of 3.
  const float driveNorm = std::tanh(drive);
  const float target = std::clamp(recipe.peak, 0.0f, 1.0f) * 32767.0f;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    float s = mix[i] / peak;
    if (recipe.drive > 0.0f) s = std::tanh(drive * s) / driveNorm;
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s * target, -32767.0f, 32767.0f)));
  }
  return out;
}

}  // namespace engine
