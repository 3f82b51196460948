// Shorthands for the layers the effect recipes are built from, so each recipe reads as a list
// of sound events rather than of struct fields.
#pragma once

#include "engine/audio/sound_recipe.h"

namespace handhold {

// A pitched layer gliding from startHz to endHz over its length.
inline engine::SynthLayer Tone(engine::Waveform waveform, float startHz, float endHz, float offset,
                               float duration, float gain, engine::Envelope envelope) {
  engine::SynthLayer layer;
  layer.waveform = waveform;
  layer.startHz = startHz;
  layer.endHz = endHz;
  layer.offset = offset;
  layer.duration = duration;
  layer.gain = gain;
  layer.envelope = envelope;
  return layer;
}

// Seeded noise through a filter whose cutoff glides from startHz to endHz.
inline engine::SynthLayer Noise(engine::FilterMode mode, float startHz, float endHz, float q,
                                float offset, float duration, float gain,
                                engine::Envelope envelope) {
  engine::SynthLayer layer;
  layer.waveform = engine::Waveform::Noise;
  layer.filter = {mode, startHz, endHz, q};
  layer.offset = offset;
  layer.duration = duration;
  layer.gain = gain;
  layer.envelope = envelope;
  return layer;
}

// A struck sound: instant attack, a decay to `sustain`, and a release that ends the layer.
inline engine::Envelope Strike(float decay, float sustain, float release) {
  return {0.001f, decay, sustain, release};
}

// A swell: slow attack, full sustain, soft release.
inline engine::Envelope Swell(float attack, float release) {
  return {attack, 0.0f, 1.0f, release};
}

}  // namespace handhold
