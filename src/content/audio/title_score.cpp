// Title: a calm acoustic piece in G major, fingerpicked guitar under a flute, 96 bpm.
#include "content/audio/music_scores.h"

namespace handhold {

// The view points at a string literal, so it outlives every caller. The intro is 2 bars and the
// verse and bridge 8 each: 18 bars, 72 beats, 45 seconds at tempo 96. That is also the length to
// keep in step with a recording of this track.
std::string_view TitleScore() {
  // The intro gives notes to guitar and bass alone; flute, strings and kit enter with the verse.
  // Each shaker pair lasts one beat, so four pairs make a bar and the outer repeat makes seven.
  // The verse's eighth bar is two pairs plus a tambourine of 2 beats, again 4 in total. The bridge
  // ends on a D major bar, the dominant, which leads home to the G that opens the intro.
  return R"(
tempo 96
meter 4/4
instrument guitar 24 volume 114 pan 44 reverb 50
instrument flute 73 volume 100 pan 80 reverb 60 gate 0.9
instrument bass 32 volume 110 pan 64 reverb 20
instrument strings 48 volume 55 pan 64 reverb 70 gate 1
instrument kit drums volume 62 reverb 30

pattern intro
  guitar: v70 g2:1/2 d3 g3 b3 d4 b3 g3 d3 | f#2 d3 f#3 a3 d4 a3 f#3 d3 |
  bass:   v70 g1:2 d2 | f#1 a1 |
end

# I - V - vi - IV, then home by way of IV - V
pattern verse
  guitar: v72 g2:1/2 d3 g3 b3 d4 b3 g3 d3 | f#2 d3 f#3 a3 d4 a3 f#3 d3 |
  guitar: e2 b2 e3 g3 b3 g3 e3 b2 | c3 g3 c4 e4 g4 e4 c4 g3 |
  guitar: g2 d3 g3 b3 d4 b3 g3 d3 | f#2 d3 f#3 a3 d4 a3 f#3 d3 |
  guitar: c3 g3 c4 e4 g4 e4 c4 g3 | d3 a3 d4 f#4 a4 f#4 d4 a3 |
  flute:  v78 r:1 d5:1/2 e5 g5:1 a5:1/2 g5 | f#5:3/2 e5:1/2 d5:2 |
  flute:  r:1/2 b4 d5 e5 g5:1 f#5:1/2 e5 | e5:2 d5:1 r:1 |
  flute:  r:1 d5:1/2 e5 g5:1 b5:1/2 a5 | a5:3/2 g5:1/2 f#5:1 e5 |
  flute:  g5:1 e5:1/2 d5 c5:1 e5 | d5:3 r:1 |
  bass:   v74 g1:2 d2 | f#1 a1 | e1 b1 | c2 g1 | g1 d2 | f#1 a1 | c2 g1 | d2 a1 |
  strings: v50 [g3 b3 d4]:4 | [f#3 a3 d4] | [e3 g3 b3] | [e3 g3 c4] |
  strings: [g3 b3 d4] | [f#3 a3 d4] | [e3 g3 c4] | [f#3 a3 d4] |
  kit:    ((v34 shaker:1/2 v22 shaker)*4 |)*7 (v34 shaker v22 shaker)*2 v40 tambourine:2 |
end

# vi - IV - I - V, twice, the second time ending on V to lead back round
pattern bridge
  guitar: v70 e2:1/2 b2 e3 g3 b3 g3 e3 b2 | c3 g3 c4 e4 g4 e4 c4 g3 |
  guitar: g2 d3 g3 b3 d4 b3 g3 d3 | d3 a3 d4 f#4 a4 f#4 d4 a3 |
  guitar: e2 b2 e3 g3 b3 g3 e3 b2 | c3 g3 c4 e4 g4 e4 c4 g3 |
  guitar: a2 e3 a3 c4 e4 c4 a3 e3 | d3 a3 d4 f#4 a4 f#4 d4 a3 |
  flute:  v80 b5:3/2 a5:1/2 g5:1 e5 | g5:3/2 e5:1/2 c5:2 |
  flute:  d5:1 g5 b5 a5:1/2 g5 | a5:3 r:1 |
  flute:  b5:3/2 a5:1/2 g5:1 b5 | c6:3/2 b5:1/2 g5:1 e5 |
  flute:  e5:1 g5 a5:1/2 g5 e5:1 | f#5:2 d5:1 r:1 |
  bass:   v74 e1:2 b1 | c2 g1 | g1 d2 | d2 a1 | e1 b1 | c2 g1 | a1 e2 | d2 a1 |
  strings: v54 [e3 g3 b3]:4 | [e3 g3 c4] | [g3 b3 d4] | [f#3 a3 d4] |
  strings: [e3 g3 b3] | [e3 g3 c4] | [e3 a3 c4] | [f#3 a3 d4] |
  kit:    ((v34 shaker:1/2 v22 shaker)*4 |)*8
end

play intro verse bridge
)";
}

}  // namespace handhold
