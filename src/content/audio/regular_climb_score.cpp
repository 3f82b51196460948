// The timed climb: steady and driving at 100 bpm in E minor, eighth-note bass and a rock beat
// under a brass melody; the second half lifts the tune an octave.
#include "content/audio/music_scores.h"

namespace handhold {

// Returns a view of a string literal, so the text is not copied and stays valid for the whole run.
// Lengths are in beats, and a length holds for the notes after it, even onto the part's next line:
// the intro bass writes 1/2 once, and eight such notes fill each four-beat bar. The patterns run
// 4, 8 and 8 bars, so one pass is 20 bars or 80 beats, 48 seconds at tempo 100. SoundBank gives a
// recording the length of the parsed score, so a new tempo or bar count needs a matching
// recording.
std::string_view RegularClimbScore() {
  // The parts of a pattern cover the same number of beats, and an edit has to keep that. In the
  // verse the strings rest for 16 beats, four bars, then hold four chords of 4, which matches the
  // bass's eight bars; the kit plays one bar seven times and then a fill. That fill still makes 4
  // beats: five hits of 1/2, two of 1/4 and two of 1/2. The lift ends on B major, whose d# pulls
  // back to the E minor that opens the intro.
  return R"(
tempo 100
meter 4/4
instrument bass 33 volume 100 pan 64 reverb 10 gate 0.8
instrument guitar 29 volume 66 pan 38 reverb 25 gate 0.85
instrument brass 61 volume 88 pan 76 reverb 45 gate 0.92
instrument strings 48 volume 70 pan 60 reverb 60 gate 0.95
instrument kit drums volume 92 reverb 20

pattern intro
  bass: v96 e1:1/2 e1 e2 e1 e1 e2 e1 e2 | c2 c2 c3 c2 c2 c3 c2 c3 |
  bass: d2 d2 d3 d2 d2 d3 d2 d3 | b1 b1 b2 b1 b1 b2 b1 b2 |
  guitar: v84 [e3 b3 e4]:3/2 [e3 b3 e4] [e3 b3 e4]:1 | [c3 g3 c4]:3/2 [c3 g3 c4] [c3 g3 c4]:1 |
  guitar: [d3 a3 d4]:3/2 [d3 a3 d4] [d3 a3 d4]:1 | [b2 f#3 b3]:3/2 [b2 f#3 b3] [b2 f#3 b3]:1 |
  kit: v100 [kick crash]:1/2 v70 hat v100 kick v70 hat v100 [kick hat] v70 hat v100 kick v70 hat |
  kit: (v100 kick:1/2 v70 hat v100 kick v70 hat)*2 |
  kit: (v100 [kick hat]:1/2 v70 hat v105 [snare hat] v70 hat)*2 |
  kit: v100 [kick hat] v70 hat v105 [snare hat] v70 hat v100 [kick hat] v105 snare:1/4 snare tom1:1/2 tom2 |
end

pattern verse
  bass: v96 e1:1/2 e1 e2 e1 e1 e2 e1 e2 | c2 c2 c3 c2 c2 c3 c2 c3 |
  bass: d2 d2 d3 d2 d2 d3 d2 d3 | e1 e1 e2 e1 e1 e2 e1 e2 |
  bass: e1 e1 e2 e1 e1 e2 e1 e2 | c2 c2 c3 c2 c2 c3 c2 c3 |
  bass: d2 d2 d3 d2 d2 d3 d2 d3 | b1 b1 b2 b1 b1 b2 b1 b2 |
  guitar: v80 [e3 b3 e4]:3/2 [e3 b3 e4] [e3 b3 e4]:1 | [c3 g3 c4]:3/2 [c3 g3 c4] [c3 g3 c4]:1 |
  guitar: [d3 a3 d4]:3/2 [d3 a3 d4] [d3 a3 d4]:1 | [e3 b3 e4]:3/2 [e3 b3 e4] [e3 b3 e4]:1 |
  guitar: [e3 b3 e4]:3/2 [e3 b3 e4] [e3 b3 e4]:1 | [c3 g3 c4]:3/2 [c3 g3 c4] [c3 g3 c4]:1 |
  guitar: [d3 a3 d4]:3/2 [d3 a3 d4] [d3 a3 d4]:1 | [b2 f#3 b3]:3/2 [b2 f#3 b3] [b2 f#3 b3]:1 |
  brass: v96 e4:3/2 f#4:1/2 g4:1 b4 | c5:3/2 b4:1/2 g4:2 | a4:3/2 g4:1/2 f#4:1 d4 | e4:3 r:1 |
  brass: e4:3/2 f#4:1/2 g4:1 b4 | e5:3/2 d5:1/2 c5:1 g4 | a4:1 b4 c5 d5 | d#5:2 b4 |
  strings: r:16 | v64 [g3 b3]:4 | [e3 g3] | [f#3 a3] | [d#3 f#3] |
  kit: ((v100 [kick hat]:1/2 v70 hat v105 [snare hat] v70 hat v100 [kick hat] [kick hat] v105 [snare hat] v70 hat) |)*7
  kit: v100 [kick hat]:1/2 v70 hat v105 [snare hat] v70 hat v100 [kick hat] v105 snare:1/4 snare snare:1/2 tom1 |
end

pattern lift
  bass: v100 c2:1/2 c2 c3 c2 c2 c3 c2 c3 | d2 d2 d3 d2 d2 d3 d2 d3 |
  bass: e1 e1 e2 e1 e1 e2 e1 e2 | e1 e1 e2 e1 e1 e2 e1 e2 |
  bass: c2 c2 c3 c2 c2 c3 c2 c3 | d2 d2 d3 d2 d2 d3 d2 d3 |
  bass: b1 b1 b2 b1 b1 b2 b1 b2 | b1 b1 b2 b1 b1 b2 b1 b2 |
  guitar: v86 [c3 g3 c4]:3/2 [c3 g3 c4] [c3 g3 c4]:1 | [d3 a3 d4]:3/2 [d3 a3 d4] [d3 a3 d4]:1 |
  guitar: [e3 b3 e4]:3/2 [e3 b3 e4] [e3 b3 e4]:1 | [e3 b3 e4]:3/2 [e3 b3 e4] [e3 b3 e4]:1 |
  guitar: [c3 g3 c4]:3/2 [c3 g3 c4] [c3 g3 c4]:1 | [d3 a3 d4]:3/2 [d3 a3 d4] [d3 a3 d4]:1 |
  guitar: [b2 f#3 b3]:3/2 [b2 f#3 b3] [b2 f#3 b3]:1 | [b2 f#3 b3]:3/2 [b2 f#3 b3] [b2 f#3 b3]:1 |
  brass: v100 e5:1 g5 e5 c5 | f#5:3/2 e5:1/2 d5:2 | g5:3/2 f#5:1/2 e5:1 b4 | e5:3 r:1 |
  brass: e5:1 g5 c6 b5 | a5:3/2 g5:1/2 f#5:1 d5 | f#5:2 d#5 | b4:2 r |
  strings: v70 [e4 g4 c5]:4 | [f#4 a4 d5] | [e4 g4 b4] | [e4 g4 b4] |
  strings: [e4 g4 c5] | [f#4 a4 d5] | [d#4 f#4 b4] | [d#4 f#4 b4]:2 v84 b3:1/2 c#4 d#4 f#4 |
  kit: v110 [kick crash]:1/2 v70 hat v105 [snare hat] v70 hat v100 [kick hat] [kick hat] v105 [snare hat] v70 hat |
  kit: ((v100 [kick hat]:1/2 v70 hat v105 [snare hat] v70 hat v100 [kick hat] [kick hat] v105 [snare hat] v70 hat) |)*6
  kit: v100 [kick hat]:1/2 v70 hat v105 [snare hat] v70 hat v100 snare:1/4 snare snare snare tom1:1/2 tom2 |
end

play intro verse lift
)";
}

}  // namespace handhold
