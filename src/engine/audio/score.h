// A piece of music as our score text describes it, resolved to timed notes: tempo, metre, the
// instruments (General MIDI programs on their own channels) and every note in ticks. The MIDI
// writer turns it into a Standard MIDI File.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kTicksPerBeat = 480;
inline constexpr int kDrumChannel = 9;  // General MIDI percussion (channel 10 counted from 1)

struct ScoreInstrument {
  std::string name;
  int program = 0;  // General MIDI program 0..127 (ignored for drums)
  int channel = 0;  // 0..15
  bool drums = false;
  int volume = 100;    // controller 7
  int pan = 64;        // controller 10, 0 left .. 127 right
  int reverb = 40;     // controller 91
  float gate = 0.95f;  // share of each written duration that sounds
};

struct ScoreNote {
  int instrument = 0;  // index into Score::instruments
  int key = 60;
  int velocity = 90;
  std::uint32_t startTick = 0;
  std::uint32_t lengthTicks = 0;
};

struct Score {
  float tempoBpm = 120.0f;
  int beatsPerBar = 4;
  int beatUnit = 4;
  std::vector<ScoreInstrument> instruments;
  std::vector<ScoreNote> notes;
  std::uint32_t lengthTicks = 0;  // the loop length: the file ends here, rests included

  double Seconds() const {
    return lengthTicks / static_cast<double>(kTicksPerBeat) * 60.0 / tempoBpm;
  }
};

}  // namespace engine
