/*
 * Converts both ways between decibels and gain, with -80 dB as the floor.
 */
#include "engine/audio/decibels.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
  if (!(decibels > kSilenceDecibels)) return 0.0f;  // also catches NaN
  return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
  if (!(gain > 0.0f)) return kSilenceDecibels;
  float decibels = 20.0f * std::log10(gain);
  // A gain of 0.00001 works out at -100 dB and returns -80.
  return decibels < kSilenceDecibels ? kSilenceDecibels : decibels;
}

}  // namespace engine
