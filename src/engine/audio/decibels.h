// Conversion between mixer levels in decibels and the linear gain applied to samples.
// gain = 10^(dB / 20), so 0 dB is unity and -6 dB is about half amplitude; anything at or
// below kSilenceDecibels (-80 dB) is treated as silence (gain exactly 0).
#pragma once

namespace engine {

inline constexpr float kSilenceDecibels = -80.0f;

// Linear gain of a level in decibels; 0 at or below kSilenceDecibels.
float DecibelsToGain(float decibels);

// Level in decibels of a linear gain; kSilenceDecibels for gains of 0 or below.
float GainToDecibels(float gain);

}  // namespace engine
