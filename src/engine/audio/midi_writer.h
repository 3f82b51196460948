// Writes a Score as a Standard MIDI File (format 1, 480 ticks per beat) in memory: a conductor
// track with tempo and metre, then one track per instrument with its program, volume, pan,
// reverb and notes. Every track ends exactly at the score's length, so the file loops cleanly.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/score.h"

namespace engine {

std::vector<std::uint8_t> WriteMidi(const Score& score);

}  // namespace engine
