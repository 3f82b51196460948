/*
 * Splits a MIDI file into tracks of events for the tests. One cursor moves through the header, the
 * chunks and their events, and the delta times add up to absolute ticks within each track. A bad
 * header or chunk returns at once with ok still false and the tracks read so far.
 */
#include "midi_reader.h"

namespace engine::testing {
namespace {

// Checks no bounds itself; the callers compare the size first.
std::uint32_t BigEndian(std::span<const std::uint8_t> b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[at + i];
  return v;
}

// Seven bits per byte, and a clear top bit ends the number: 0x83 0x60 is 3 * 128 + 96 = 480. The
// cursor is left just after it.
std::uint32_t VarLen(std::span<const std::uint8_t> b, std::size_t& at) {
  std::uint32_t v = 0;
  while (at < b.size()) {
    const std::uint8_t byte = b[at++];
    v = (v << 7) | (byte & 0x7F);
    if (!(byte & 0x80)) break;
  }
  return v;
}

}  // namespace

MidiFileView ReadMidi(std::span<const std::uint8_t> b) {
  MidiFileView file;
  if (b.size() < 14 || BigEndian(b, 0, 4) != 0x4D546864 || BigEndian(b, 4, 4) != 6) return file;
  file.format = static_cast<int>(BigEndian(b, 8, 2));
  const std::uint32_t count = BigEndian(b, 10, 2);
  file.division = static_cast<int>(BigEndian(b, 12, 2));
  std::size_t at = 14;
  for (std::uint32_t t = 0; t < count; ++t) {
    if (at + 8 > b.size() || BigEndian(b, at, 4) != 0x4D54726B) return file;
    const std::size_t end = at + 8 + BigEndian(b, at + 4, 4);
    if (end > b.size()) return file;
    at += 8;
    MidiTrackChunk track;
    std::uint32_t tick = 0;
    while (at < end) {
      tick += VarLen(b, at);
      const std::uint8_t status = b[at];
      std::size_t length;
      if (status == 0xFF) {
        // The length follows the type byte and is dropped from the stored bytes.
        std::size_t lenAt = at + 2;
        const std::uint32_t dataLength = VarLen(b, lenAt);
        MidiEventAt event{tick, {0xFF, b[at + 1]}};
        event.bytes.insert(event.bytes.end(), b.begin() + lenAt, b.begin() + lenAt + dataLength);
        track.events.push_back(event);
        at = lenAt + dataLength;
        continue;
      }
      // Program change and channel pressure carry one data byte, the rest two. Each event is
      // expected to bring its own status byte.
      length = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 2 : 3;
      track.events.push_back({tick, {b.begin() + at, b.begin() + at + length}});
      at += length;
    }
    file.tracks.push_back(std::move(track));
  }
  // Bytes left over after the last declared track also count as failure.
  file.ok = at == b.size();
  return file;
}

}  // namespace engine::testing
