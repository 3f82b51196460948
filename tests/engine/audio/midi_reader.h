// A small Standard MIDI File reader for the tests: chunks, and events with absolute ticks, so
// expectations can be written as "note on of key 60 at tick 480".
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::testing {

struct MidiEventAt {
  std::uint32_t tick;
  std::vector<std::uint8_t> bytes;  // status and data (meta: FF, type, data without length)
};

struct MidiTrackChunk {
  std::vector<MidiEventAt> events;
};

struct MidiFileView {
  int format = -1;
  int division = 0;
  std::vector<MidiTrackChunk> tracks;
  bool ok = false;
};

MidiFileView ReadMidi(std::span<const std::uint8_t> bytes);

}  // namespace engine::testing
