/*
 * Turns a score into the bytes of a MIDI file: a header, a conductor track, then one track per
 * instrument. The event builders list events at absolute ticks, in no particular order. PutTrack
 * sorts them and replaces the ticks with the gaps between events, which is what the format stores.
 */
#include "engine/audio/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

struct MidiEvent {
  std::uint32_t tick;
  int order;  // note-offs before note-ons at the same tick, so repeated keys re-strike
  std::vector<std::uint8_t> bytes;
};

// Writes seven bits per byte, highest group first, with the top bit set on all but the last: 480
// splits into 3 and 96 and becomes 0x83 0x60. Five groups hold any 32-bit value, and 0 still
// writes one byte.
void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(groups[--n] | 0x80);
  out.push_back(groups[0]);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> Meta(std::uint8_t type, std::vector<std::uint8_t> data) {
  std::vector<std::uint8_t> bytes{0xFF, type};
  PutVarLen(bytes, static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

std::vector<std::uint8_t> NameMeta(const std::string& name) {
  return Meta(0x03, std::vector<std::uint8_t>(name.begin(), name.end()));
}

// MIDI data bytes must keep the top bit clear, as it marks a status byte.
std::uint8_t Clamp7(int v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0, 127));
}

// Sorts the events and writes them as one MTrk chunk ending at endTick.
void PutTrack(std::vector<std::uint8_t>& out, std::vector<MidiEvent> events,
              std::uint32_t endTick) {
  // Stable, so events equal in tick and order stay as they were added, such as the name before the
  // program.
  std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<std::uint8_t> body;
  std::uint32_t now = 0;
  for (const MidiEvent& e : events) {
    PutVarLen(body, e.tick - now);
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // The max keeps the unsigned subtraction from wrapping when the last event lies past endTick;
  // the track then ends at that event.
  PutVarLen(body, std::max(endTick, now) - now);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  out.insert(out.end(), {'M', 'T', 'r', 'k'});
  PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
}

std::vector<MidiEvent> ConductorEvents(const Score& score) {
  // 120 beats per minute gives 500,000. The floor of 1 rules out division by zero.
  const auto microsPerBeat =
      static_cast<std::uint32_t>(std::lround(60'000'000.0 / std::max(score.tempoBpm, 1.0f)));
  std::vector<std::uint8_t> tempo;
  PutBigEndian(tempo, microsPerBeat, 3);
  // The format stores the beat unit as a power of two: 4 gives 2, 8 gives 3.
  std::uint8_t unitPower = 0;
  while ((1 << unitPower) < score.beatUnit && unitPower < 7) ++unitPower;
  return {
      {0, 0, Meta(0x51, tempo)},
      {0, 0, Meta(0x58, {Clamp7(score.beatsPerBar), unitPower, 24, 8})},
  };
}

// Setup events take order 0, note-offs 1 and note-ons 2, so a note at tick 0 starts with its
// program, volume, pan and reverb already set.
std::vector<MidiEvent> InstrumentEvents(const Score& score, int index) {
  const ScoreInstrument& inst = score.instruments[index];
  const auto ch = static_cast<std::uint8_t>(inst.channel & 0x0F);
  std::vector<MidiEvent> events{{0, 0, NameMeta(inst.name)}};
  if (!inst.drums)
    events.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | ch), Clamp7(inst.program)}});
  events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | ch), 7, Clamp7(inst.volume)}});
  events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | ch), 10, Clamp7(inst.pan)}});
  events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | ch), 91, Clamp7(inst.reverb)}});
  for (const ScoreNote& note : score.notes) {
    if (note.instrument != index) continue;
    events.push_back(
        {note.startTick,
         2,
         {static_cast<std::uint8_t>(0x90 | ch), Clamp7(note.key), Clamp7(note.velocity)}});
    events.push_back({note.startTick + note.lengthTicks,
                      1,
                      {static_cast<std::uint8_t>(0x80 | ch), Clamp7(note.key), 0}});
  }
  return events;
}

}  // namespace

std::vector<std::uint8_t> WriteMidi(const Score& score) {
  std::vector<std::uint8_t> out{'M', 'T', 'h', 'd'};
  PutBigEndian(out, 6, 4);
  PutBigEndian(out, 1, 2);  // format 1: simultaneous tracks
  PutBigEndian(out, static_cast<std::uint32_t>(1 + score.instruments.size()), 2);
  PutBigEndian(out, kTicksPerBeat, 2);
  PutTrack(out, ConductorEvents(score), score.lengthTicks);
  for (int i = 0; i < static_cast<int>(score.instruments.size()); ++i) {
    PutTrack(out, InstrumentEvents(score, i), score.lengthTicks);
  }
  return out;
}

}  // namespace engine
