// Tutorial: light and friendly, a marimba tune over plucked strings in C major, 112 bpm.
#include "content/audio/music_scores.h"

namespace handhold {

// The text is a string literal, so the view needs no owner. Both patterns are 8 bars long, which
// makes 16 bars or 64 beats, about 34.3 seconds at tempo 112. There is no intro, so a repeat goes
// straight from turn back to tune.
std::string_view TuteScore() {
  // The repeated kit bar opens without a v number, so it ends on a bare v80 that sets the level
  // for the next pass after the quieter v50 hat; the closing bar starts from that same v80. The
  // celesta in tune rests for 16 and then 8 beats, six bars, and enters halfway through the
  // seventh. Each pizz group begins with a rest of 1/2, which puts the chords on the off-beats
  // between the bass notes. The last bass note of turn, b1, steps up to the c2 that begins tune.
  return R"(
tempo 112
meter 4/4
instrument marimba 12 volume 118 pan 70 reverb 45 gate 0.8
instrument pizz 45 volume 88 pan 40 reverb 40 gate 0.6
instrument bass 32 volume 114 pan 64 reverb 15 gate 0.8
instrument celesta 8 volume 60 pan 90 reverb 60 gate 0.9
instrument kit drums volume 72 reverb 25

# I - vi - IV - V twice
pattern tune
  marimba: v92 e5:1/2 g5 c6:1 g5:1/2 e5 c5:1 | a5:1/2 g5 e5:1 c5:1/2 d5 e5:1 |
  marimba: f5:1/2 a5 c6:1 a5:1/2 f5 a5:1 | g5:3/2 f5:1/2 e5:1 d5 |
  marimba: e5:1/2 g5 c6:1 d6:1/2 c6 g5:1 | a5:1/2 c6 e6:1 d6:1/2 c6 a5:1 |
  marimba: f5:1/2 e5 f5 a5 g5:1 f5:1/2 d5 | d5:2 g5:1 r:1 |
  pizz: v70 (r:1/2 [c4 e4 g4] r [c4 e4 g4])*2 | (r [c4 e4 a4] r [c4 e4 a4])*2 |
  pizz: (r [c4 f4 a4] r [c4 f4 a4])*2 | (r [b3 d4 g4] r [b3 d4 g4])*2 |
  pizz: (r [c4 e4 g4] r [c4 e4 g4])*2 | (r [c4 e4 a4] r [c4 e4 a4])*2 |
  pizz: (r [c4 f4 a4] r [c4 f4 a4])*2 | (r [b3 d4 g4] r [b3 d4 g4])*2 |
  bass: v84 c2:1 g1 c2 g1 | a1 e2 a1 e2 | f1 c2 f1 c2 | g1 d2 g1 d2 |
  bass: c2 g1 c2 g1 | a1 e2 a1 e2 | f1 c2 f1 c2 | g1 d2 g1 b1 |
  celesta: r:16 |
  celesta: r:8 | v60 r:2 c6:1/2 d6 e6:1 | g6:2 r:2 |
  kit: (([kick hat]:1/2 v50 hat v80 [rim hat] v50 hat v80 [kick hat] [kick hat] [rim hat] v50 hat v80) |)*7 [kick hat] hat [rim hat] hat [kick tambourine]:1 tambourine |
end

# IV - V - iii - vi, then IV - V - I - V to lead back
pattern turn
  marimba: v92 c6:1 a5:1/2 f5 c6:1 a5 | b5:1 g5:1/2 d5 b5:1 g5 |
  marimba: e5:1/2 g5 b5:1 g5:1/2 e5 g5:1 | a5:2 e5:1 c5 |
  marimba: f5:1/2 a5 c6 a5 f5 a5 c6:1 | d6:1/2 c6 b5 a5 g5:1 f5 |
  marimba: e5:1 g5 c6:2 | b5:1 d6 g5 r |
  pizz: v70 (r:1/2 [c4 f4 a4] r [c4 f4 a4])*2 | (r [b3 d4 g4] r [b3 d4 g4])*2 |
  pizz: (r [b3 e4 g4] r [b3 e4 g4])*2 | (r [c4 e4 a4] r [c4 e4 a4])*2 |
  pizz: (r [c4 f4 a4] r [c4 f4 a4])*2 | (r [b3 d4 g4] r [b3 d4 g4])*2 |
  pizz: (r [c4 e4 g4] r [c4 e4 g4])*2 | (r [b3 d4 g4] r [b3 d4 g4])*2 |
  bass: v84 f1:1 c2 f1 c2 | g1 d2 g1 d2 | e1 b1 e1 b1 | a1 e2 a1 e2 |
  bass: f1 c2 f1 c2 | g1 d2 g1 d2 | c2 g1 c2 e2 | g1 d2 g1 b1 |
  celesta: v56 r:2 a6:1/2 g6 f6:1 | r:4 | r:2 b5:1/2 c6 e6:1 | r:4 |
  celesta: r:16 |
  kit: (([kick hat]:1/2 v50 hat v80 [rim hat] v50 hat v80 [kick hat] [kick hat] [rim hat] v50 hat v80) |)*7 [kick hat] hat [rim hat] hat [kick crash]:1 rim |
end

play tune turn
)";
}

}  // namespace handhold
