/*
 * Computes the level from time alone, keeping no state between calls: it fits the phases to the
 * duration, picks attack, decay or sustain, then multiplies in the release.
 */
#include "engine/audio/envelope.h"

#include <algorithm>

namespace engine {

float EnvelopeLevel(const Envelope& envelope, float seconds, float duration) {
  if (seconds < 0.0f || seconds >= duration || duration <= 0.0f) return 0.0f;
  float attack = std::max(envelope.attack, 0.0005f);
  float decay = std::max(envelope.decay, 0.0f);
  float release = std::max(envelope.release, 0.0005f);
  const float total = attack + decay + release;
  if (total > duration) {
    // In a 0.2 s layer, attack 0.1, decay 0.1 and release 0.2 are halved, so the release starts at
    // 0.1.
    const float scale = duration / total;
    attack *= scale;
    decay *= scale;
    release *= scale;
  }
  const float sustain = std::clamp(envelope.sustain, 0.0f, 1.0f);
  const float releaseStart = duration - release;
  float level;
  if (seconds < attack) {
    level = seconds / attack;
  } else if (seconds < attack + decay) {
    // A zero decay never reaches this division.
    level = 1.0f - (1.0f - sustain) * (seconds - attack) / decay;
  } else {
    level = sustain;
  }
  if (seconds >= releaseStart) {
    // Release from wherever the envelope stood, so an early release does not jump.
    level *= 1.0f - (seconds - releaseStart) / release;
  }
  return level;
}

}  // namespace engine
