// The endless climb: dramatic, 130 bpm in D minor. Strings drive in eighths, then sixteenths;
// horns state the theme, choir and brass join, and the last section climbs to a held A major
// that falls back into the start, so the tension rises on every pass.
#include "content/audio/music_scores.h"

namespace handhold {

// The view points at a string literal, which lives as long as the program, so callers may keep it.
// Lengths are in beats, and both a length and a v value carry on to the following notes, even onto
// the part's next line. Each part written in a pattern must therefore fill the same 32 beats,
// eight bars, or it would drift from the others; r:32 does this for the silent brass and choir in
// the theme. Three patterns make 96 beats, about 44 seconds a pass at 130 bpm.
std::string_view DramaticClimbScore() {
  return R"(
tempo 130
meter 4/4
instrument strings 48 volume 76 pan 52 reverb 50 gate 0.6
instrument cellos 42 volume 76 pan 40 reverb 40 gate 0.7
instrument horns 60 volume 84 pan 76 reverb 60 gate 0.95
instrument violins 49 volume 80 pan 58 reverb 65 gate 0.95
instrument brass 61 volume 66 pan 70 reverb 45 gate 0.7
instrument choir 52 volume 56 pan 64 reverb 80 gate 1
instrument timpani 47 volume 84 pan 64 reverb 50 gate 0.9
instrument kit drums volume 72 reverb 40

# i - i - VI - VII - i - i - VI - V
pattern theme
  strings: v82 (d4:1/2 d4 a4 d4 f4 d4 a4 f4 |)*2 (bb3 d4 f4 d4 bb4 f4 d4 f4 |) (c4 e4 g4 e4 c5 g4 e4 g4 |)
  strings: (d4 d4 a4 d4 f4 d4 a4 f4 |)*2 (bb3 d4 f4 d4 bb4 f4 d4 f4 |) (c#4 e4 a4 e4 c#5 a4 e4 a4 |)
  cellos: v90 d2:1 d2:1/2 d2 d2:1 d2 | d2:1 d2:1/2 d2 f2:1 a2 | bb1:1 bb1:1/2 bb1 bb1:1 bb1 | c2:1 c2:1/2 c2 c2:1 e2 |
  cellos: d2:1 d2:1/2 d2 d2:1 d2 | d2:1 d2:1/2 d2 f2:1 a2 | bb1:1 bb1:1/2 bb1 bb1:1 bb1 | a1:1 a1:1/2 a1 a1:1 c#2 |
  horns: v96 d4:3/2 e4:1/2 f4:1 a4 | d5:2 c5:1 a4 | bb4:3/2 a4:1/2 g4:1 f4 | g4:2 e4:1 c4 |
  horns: d4:3/2 e4:1/2 f4:1 a4 | d5:3/2 e5:1/2 f5:1 e5 | d5:3/2 c5:1/2 bb4:1 g4 | a4:2 c#5 |
  timpani: v100 d2:2 a1:1 d2:1/2 d2 | d2:2 r:2 | bb1:2 f2:1 bb1 | c2:2 g1:1 c2 |
  timpani: d2:2 a1:1 d2:1/2 d2 | d2:2 r:2 | bb1:2 f2:1 bb1 | a1:1 a1:1/4 a1 a1 a1 a1:1 a1 |
  kit: ((v100 kick:1 v70 tom3 v100 kick v70 tom3) |)*7 v100 kick:1/2 tom3 tom2 tom2 tom1:1/4 tom1 tom1 tom1 [kick crash]:1 |
  brass: r:32 |
  choir: r:32 |
end

# The same harmony, fuller: sixteenths in the strings, violins doubling the horns an octave up,
# choir and brass.
pattern surge
  strings: v86 (d5:1/4 a4 f4 a4 d5 a4 f4 a4 d5 a4 f4 a4 d5 a4 e5 f5 |)*2
  strings: (d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 c5 d5 |) (e5 c5 g4 c5 e5 c5 g4 c5 e5 c5 g4 c5 e5 c5 f5 g5 |)
  strings: (d5 a4 f4 a4 d5 a4 f4 a4 d5 a4 f4 a4 d5 a4 e5 f5 |)*2
  strings: (d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 c5 d5 |) (e5 c#5 a4 c#5 e5 c#5 a4 c#5 e5 c#5 a4 c#5 e5 c#5 g5 a5 |)
  cellos: v94 (d2:1/2 d2 d3 d2 d2 d3 d2 d3 |)*2 (bb1 bb1 bb2 bb1 bb1 bb2 bb1 bb2 |) (c2 c2 c3 c2 c2 c3 c2 c3 |)
  cellos: (d2 d2 d3 d2 d2 d3 d2 d3 |)*2 (bb1 bb1 bb2 bb1 bb1 bb2 bb1 bb2 |) (a1 a1 a2 a1 a1 a2 a1 a2 |)
  horns: v104 d4:3/2 e4:1/2 f4:1 a4 | d5:2 c5:1 a4 | bb4:3/2 a4:1/2 g4:1 f4 | g4:2 e4:1 c4 |
  horns: d4:3/2 e4:1/2 f4:1 a4 | d5:3/2 e5:1/2 f5:1 e5 | d5:3/2 c5:1/2 bb4:1 g4 | a4:2 c#5 |
  violins: v92 d5:3/2 e5:1/2 f5:1 a5 | d6:2 c6:1 a5 | bb5:3/2 a5:1/2 g5:1 f5 | g5:2 e5:1 c5 |
  violins: d5:3/2 e5:1/2 f5:1 a5 | d6:3/2 e6:1/2 f6:1 e6 | d6:3/2 c6:1/2 bb5:1 g5 | a5:2 c#6 |
  brass: v90 ([d4 f4 a4]:3/2 [d4 f4 a4]:1/2 r:2 |)*2 [d4 f4 bb4]:3/2 [d4 f4 bb4]:1/2 r:2 | [e4 g4 c5]:3/2 [e4 g4 c5]:1/2 r:2 |
  brass: ([d4 f4 a4]:3/2 [d4 f4 a4]:1/2 r:2 |)*2 [d4 f4 bb4]:3/2 [d4 f4 bb4]:1/2 r:2 | [e4 a4 c#5]:3/2 [e4 a4 c#5]:1/2 [e4 a4 c#5]:2 |
  choir: v70 [d4 f4 a4]:8 | [d4 f4 bb4]:4 | [e4 g4 c5] | [d4 f4 a4]:8 | [d4 f4 bb4]:4 | [c#4 e4 a4] |
  timpani: v104 d2:1 r:1 a1:1 d2 | d2:1 r:1 a1:1/2 a1 d2:1 | bb1:1 r:1 f2:1 bb1 | c2:1 r:1 g1:1 c2 |
  timpani: d2:1 r:1 a1:1 d2 | d2:1 r:1 a1:1/2 a1 d2:1 | bb1:1 r:1 f2:1 bb1 | a1:1/4 a1 a1 a1 a1 a1 a1 a1 a1:1 a1 |
  kit: ((v104 kick:1/2 v60 hat v100 snare v60 hat v104 kick kick v100 snare v60 hat) |)*7 v100 snare:1/4 snare snare snare tom1 tom1 tom2 tom2 tom3 tom3 tom3 tom3 [kick crash]:1 |
end

# VI - VII - i - i, twice, each time higher, ending on V held open.
pattern climb
  strings: v90 (d5:1/4 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 f5 bb5 |) (e5 c5 g4 c5 e5 c5 g4 c5 e5 c5 g4 c5 e5 c5 g5 c6 |)
  strings: (f5 d5 a4 d5 f5 d5 a4 d5 f5 d5 a4 d5 f5 d5 a5 d6 |)*2
  strings: (d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 f4 bb4 d5 bb4 f5 bb5 |) (e5 c5 g4 c5 e5 c5 g4 c5 e5 c5 g4 c5 e5 c5 g5 c6 |)
  strings: (e5 c#5 a4 c#5 e5 c#5 a4 c#5 e5 c#5 a4 c#5 e5 c#5 a5 c#6 |)*2
  cellos: v96 (bb1:1/2 bb1 bb2 bb1 bb1 bb2 bb1 bb2 |) (c2 c2 c3 c2 c2 c3 c2 c3 |) (d2 d2 d3 d2 d2 d3 d2 d3 |)*2
  cellos: (bb1 bb1 bb2 bb1 bb1 bb2 bb1 bb2 |) (c2 c2 c3 c2 c2 c3 c2 c3 |) (a1 a1 a2 a1 a1 a2 a1 a2 |)*2
  horns: v100 f4:1 g4 a4 bb4 | c5 d5 e5 g5 | f5:2 e5:1 d5 | a5:3 r:1 |
  horns: bb4:1 c5 d5 f5 | e5 f5 g5 c6 | c#6:2 a5 | e5:1 a5 c#6 e6 |
  brass: v94 [d4 f4 bb4]:2 [d4 f4 bb4] | [e4 g4 c5] [e4 g4 c5] | [d4 f4 a4]:4 | [d4 f4 a4]:2 [f4 a4 d5] |
  brass: [d4 f4 bb4] [f4 bb4 d5] | [g4 c5 e5] [e4 g4 c5] | [e4 a4 c#5]:4 | [e4 a4 c#5]:1 [e4 a4 c#5] [a4 c#5 e5]:2 |
  choir: v76 [d4 f4 bb4]:4 | [e4 g4 c5] | [d4 f4 a4]:8 | [d4 f4 bb4]:4 | [e4 g4 c5] | [e4 a4 c#5]:8 |
  timpani: v108 bb1:2 f2 | c2 g1 | d2:1 a1 d2 a1 | d2:1/4 d2 d2 d2 d2:1 a1 d2 |
  timpani: bb1:2 f2 | c2 g1 | a1:1 e2 a1 e2 | a1:1/4 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 |
  kit: ((v108 kick:1/2 v70 hat v104 snare v70 hat v108 kick kick v104 snare v70 hat) |)*6
  kit: v104 (snare:1/4 snare snare snare)*2 (tom1 tom1 tom2 tom2)*2 |
  kit: (snare:1/4)*16 |
end

play theme surge climb
)";
}

}  // namespace handhold
