// Records the game's songs ahead of time for builds without FluidSynth: the score's MIDI through
// FluidSynth with the soundfont the desktop plays it with, then Ogg Vorbis. Every song loops, so
// the recording is one pass in the middle of a loop (the second pass of two), which carries the
// notes still ringing from the pass before: played round and round it joins without a click.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace handhold {

struct Recording {
  int sampleRate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;  // interleaved
};

// One loop of `seconds` of the MIDI song; nothing (with the reason) when FluidSynth cannot start
// or the soundfont does not load.
std::optional<Recording> RecordSong(std::span<const std::uint8_t> midi, double seconds,
                                    const std::filesystem::path& soundfont, std::string& error,
                                    int sampleRate = 44100);

// Ogg Vorbis at `quality` (-0.1 to 1; 0 is about 64 kbit/s for stereo). The same samples always
// give the same bytes.
std::vector<std::uint8_t> EncodeOggVorbis(const Recording& recording, float quality);

}  // namespace handhold
