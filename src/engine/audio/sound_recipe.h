// The description of a synthesised sound effect: layers of oscillators or noise, each with its
// own pitch sweep, envelope, filter and timing, summed and normalised. Recipes are plain data so
// the game's effects can be tuned like any other content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

enum class FilterMode { None, LowPass, HighPass, BandPass };

// Attack, decay and release in seconds; the sustain level holds until the release, which ends
// exactly at the end of the layer.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.05f;
};

// A state-variable filter whose cutoff glides exponentially from startHz to endHz over the layer.
struct FilterSpec {
  FilterMode mode = FilterMode::None;
  float startHz = 1000.0f;
  float endHz = 1000.0f;
  float resonance = 0.707f;  // Q
};

// A band-pass resonance for vowel-like sounds; several in parallel shape a voice.
struct Formant {
  float hz = 500.0f;
  float gain = 1.0f;
  float q = 8.0f;
};

struct SynthLayer {
  Waveform waveform = Waveform::Sine;
  float startHz = 440.0f;     // pitch at the start of the layer (ignored by noise)
  float endHz = 440.0f;       // pitch reached after sweepSeconds, glided exponentially
  float sweepSeconds = 0.0f;  // 0 sweeps over the whole layer
  float pulseWidth = 0.5f;    // square only
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
  float offset = 0.0f;    // seconds after the start of the sound
  float duration = 0.1f;  // seconds, release included
  float gain = 1.0f;
  float crackle = 0.0f;  // 0..1: density of random grains that chop the layer (rustle, scrape)
  Envelope envelope;
  FilterSpec filter;
  std::vector<Formant> formants;  // when not empty, the layer is heard through these only
};

struct SoundRecipe {
  std::string name;
  std::vector<SynthLayer> layers;
  std::uint32_t seed = 1;  // drives the noise and crackle, so a recipe always sounds the same
  float peak = 0.8f;       // the rendered sound is scaled so its loudest sample is this
  float drive = 0.0f;      // 0 = clean; above, a soft saturation that adds punch
};

}  // namespace engine
