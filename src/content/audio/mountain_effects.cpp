// Sounds of the things on the mountain: hazards, pickups, wind and the summit.
#include "content/audio/effect_recipes.h"
#include "content/audio/synth_layers.h"

namespace handhold {

using engine::FilterMode;
using engine::SoundRecipe;
using engine::Waveform;

SoundRecipe RockImpactSound() {
  SoundRecipe r{"rockImpact", {}, 71, 0.9f, 0.5f};
  r.layers.push_back(Noise(FilterMode::BandPass, 3200.0f, 800.0f, 1.0f, 0.0f, 0.08f, 0.8f,
                           Strike(0.03f, 0.2f, 0.04f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 95.0f, 40.0f, 0.0f, 0.22f, 0.75f, Strike(0.06f, 0.3f, 0.12f)));
  // The knock that carries the hit on small speakers.
  r.layers.push_back(
      Tone(Waveform::Triangle, 320.0f, 160.0f, 0.0f, 0.09f, 0.5f, Strike(0.03f, 0.3f, 0.05f)));
  // Starts 0.03 s after the blow and lasts until 0.29 s, so the debris is heard once the crack and
  // the knock have begun to clear.
  engine::SynthLayer rubble = Noise(FilterMode::BandPass, 1300.0f, 500.0f, 0.9f, 0.03f, 0.26f,
                                    0.55f, {0.005f, 0.08f, 0.5f, 0.12f});
  rubble.crackle = 0.8f;
  r.layers.push_back(rubble);
  return r;
}

SoundRecipe BirdImpactSound() {
  SoundRecipe r{"birdImpact", {}, 79, 0.8f, 0.3f};
  for (int i = 0; i < 2; ++i) {
    // Two cries at 0 and 0.13 s, each 0.12 s long, which leaves a gap of 0.01 s between them. The
    // first rises from 1000 to 1350 Hz and the second just to 1100, so the bird seems to tire.
    const float at = 0.13f * static_cast<float>(i);
    engine::SynthLayer squawk =
        Tone(Waveform::Saw, 1000.0f, 1350.0f - 250.0f * static_cast<float>(i), at, 0.12f, 0.8f,
             {0.005f, 0.03f, 0.7f, 0.05f});
    squawk.filter = {FilterMode::BandPass, 1900.0f, 1500.0f, 2.0f};
    // At 28 Hz a cry of 0.12 s holds about three wobbles, too fast to follow as vibrato, so it is
    // heard as a harsh rasp.
    squawk.vibratoHz = 28.0f;
    squawk.vibratoSemitones = 1.2f;
    r.layers.push_back(squawk);
  }
  // Runs from 0.04 to 0.26 s and so bridges the gap between the two cries.
  engine::SynthLayer flap = Noise(FilterMode::LowPass, 1100.0f, 600.0f, 0.8f, 0.04f, 0.22f, 0.55f,
                                  {0.01f, 0.05f, 0.6f, 0.1f});
  flap.crackle = 0.6f;
  r.layers.push_back(flap);
  r.layers.push_back(
      Tone(Waveform::Sine, 150.0f, 60.0f, 0.0f, 0.1f, 0.6f, Strike(0.04f, 0.3f, 0.05f)));
  return r;
}

SoundRecipe CoinSound() {
  SoundRecipe r{"coin", {}, 83, 0.6f, 0.0f};
  // B6 then E7: the classic two-step ping, with a bell-like inharmonic partial.
  r.layers.push_back(
      Tone(Waveform::Sine, 1975.5f, 1975.5f, 0.0f, 0.08f, 0.8f, Strike(0.03f, 0.4f, 0.04f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 2637.0f, 2637.0f, 0.06f, 0.26f, 1.0f, Strike(0.05f, 0.35f, 0.18f)));
  // 2.76 is not a whole multiple, so this partial, near 7278 Hz, does not blend into E7 and sounds
  // like struck metal. It ends at 0.18 s, well before the note itself at 0.32 s.
  r.layers.push_back(Tone(Waveform::Sine, 2637.0f * 2.76f, 2637.0f * 2.76f, 0.06f, 0.12f, 0.15f,
                          Strike(0.03f, 0.2f, 0.08f)));
  engine::SynthLayer edge =
      Tone(Waveform::Square, 1975.5f, 1975.5f, 0.0f, 0.07f, 0.12f, Strike(0.03f, 0.3f, 0.03f));
  edge.filter = {FilterMode::LowPass, 5000.0f, 3000.0f, 0.7f};
  r.layers.push_back(edge);
  return r;
}

SoundRecipe HerbSound() {
  SoundRecipe r{"herb", {}, 89, 0.75f, 0.0f};
  engine::SynthLayer leaves = Noise(FilterMode::BandPass, 4200.0f, 2400.0f, 1.2f, 0.0f, 0.3f, 1.0f,
                                    {0.02f, 0.1f, 0.6f, 0.15f});
  leaves.crackle = 0.9f;
  r.layers.push_back(leaves);
  // A higher, quieter band that starts after the leaves and stops before them, 0.04 to 0.28 s
  // inside 0 to 0.3 s, so the rustle thickens and thins out again.
  engine::SynthLayer twigs = Noise(FilterMode::HighPass, 6500.0f, 5000.0f, 0.7f, 0.04f, 0.24f, 0.4f,
                                   {0.01f, 0.08f, 0.5f, 0.12f});
  twigs.crackle = 1.0f;
  r.layers.push_back(twigs);
  // A soft, rising pluck says "picked up" under the rustle.
  r.layers.push_back(
      Tone(Waveform::Sine, 620.0f, 930.0f, 0.02f, 0.12f, 0.2f, Strike(0.05f, 0.3f, 0.06f)));
  return r;
}

SoundRecipe PowerupSound() {
  SoundRecipe r{"powerup", {}, 97, 0.65f, 0.0f};
  constexpr float kArpeggio[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};  // C6 E6 G6 C7
  // The bound of 4 and the test for i == 3 both rest on the four entries above, so a change in
  // their number must change these too.
  for (int i = 0; i < 4; ++i) {
    const float at = 0.05f * static_cast<float>(i);
    const float hz = kArpeggio[i];
    // Notes start 0.05 s apart and last 0.12 s, so neighbours overlap. The last one is held for
    // 0.2 s and ends at 0.35 s.
    const float length = i == 3 ? 0.2f : 0.12f;
    r.layers.push_back(
        Tone(Waveform::Sine, hz, hz, at, length, 0.8f, Strike(0.04f, 0.4f, length * 0.6f)));
    r.layers.push_back(Tone(Waveform::Triangle, hz * 2.0f, hz * 2.0f, at, length * 0.8f, 0.2f,
                            Strike(0.03f, 0.3f, length * 0.4f)));
  }
  // Ends at 0.35 s, together with the last note.
  engine::SynthLayer shimmer = Noise(FilterMode::HighPass, 7000.0f, 9000.0f, 0.7f, 0.02f, 0.33f,
                                     0.25f, {0.02f, 0.1f, 0.6f, 0.15f});
  shimmer.crackle = 0.85f;
  r.layers.push_back(shimmer);
  return r;
}

// Two noise bands sweep upwards, 450 to 1100 Hz and 1200 to 2100 Hz, and make the gust swell,
// while the low-pass layer stays at 300 Hz as a steady floor. The longest layers last 0.39 s, just
// inside the limit for effects.
SoundRecipe WindSound() {
  SoundRecipe r{"wind", {}, 101, 0.7f, 0.0f};
  r.layers.push_back(Noise(FilterMode::BandPass, 450.0f, 1100.0f, 2.5f, 0.0f, 0.39f, 1.0f,
                           {0.15f, 0.05f, 0.85f, 0.18f}));
  r.layers.push_back(Noise(FilterMode::BandPass, 1200.0f, 2100.0f, 4.0f, 0.03f, 0.34f, 0.5f,
                           {0.12f, 0.05f, 0.8f, 0.15f}));
  r.layers.push_back(Noise(FilterMode::LowPass, 300.0f, 300.0f, 0.7f, 0.0f, 0.39f, 0.4f,
                           {0.12f, 0.05f, 0.8f, 0.2f}));
  return r;
}

SoundRecipe MountainClimbedSound() {
  SoundRecipe r{"mountainClimbed", {}, 103, 0.8f, 0.2f};
  constexpr float kNotes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    // Steps of 0.065 s put the fourth note at 0.195 s; held for 0.19 s, it ends at 0.385 s. The
    // loop bound and i == 3 both count on four notes.
    const float at = 0.065f * static_cast<float>(i);
    const float length = i == 3 ? 0.19f : 0.1f;
    engine::SynthLayer brass = Tone(Waveform::Saw, kNotes[i], kNotes[i], at, length, 0.7f,
                                    {0.01f, 0.04f, 0.7f, length * 0.5f});
    // A saw whose low-pass opens from 1200 to 3500 Hz grows brighter as it sounds, much as a brass
    // note does.
    brass.filter = {FilterMode::LowPass, 1200.0f, 3500.0f, 0.9f};
    r.layers.push_back(brass);
    r.layers.push_back(Tone(Waveform::Sine, kNotes[i] * 2.0f, kNotes[i] * 2.0f, at, length, 0.3f,
                            Strike(0.04f, 0.4f, length * 0.5f)));
  }
  // The closing chord under the last note.
  for (float hz : {523.25f, 659.25f, 783.99f}) {
    // 0.195 and 0.19 repeat the start and length worked out for the last note in the loop, so a
    // change to its spacing or length must be made here as well, or the chord no longer lands with
    // it.
    r.layers.push_back(
        Tone(Waveform::Triangle, hz, hz, 0.195f, 0.19f, 0.35f, Strike(0.05f, 0.5f, 0.12f)));
  }
  return r;
}

}  // namespace handhold
