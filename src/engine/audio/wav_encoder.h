// Wraps 16-bit PCM samples in a RIFF/WAVE container, in memory. SDL_mixer loads clips from it
// (converting to whatever format the device opened with), and tools write it to disk to listen.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A complete .wav file of interleaved signed 16-bit samples.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int sampleRate,
                                    int channels);

}  // namespace engine
