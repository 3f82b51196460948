// The climber's sounds: hands, fling, dodge, slip, hits and death.
#include <array>

#include "content/audio/effect_recipes.h"
#include "content/audio/synth_layers.h"

namespace handhold {

using engine::FilterMode;
using engine::Formant;
using engine::SoundRecipe;
using engine::Waveform;

namespace {

// A voice's starting pitch is kept apart from the formants that give the vowel its colour, so
// DeathSound can borrow one vowel's formants and sing them at another pitch.
struct Vowel {
  float pitchHz;
  std::array<Formant, 3> formants;
};

// Four voices, so repeated hits do not sound like one sample: "uh", "oh", "ah", "eh".
constexpr std::array<Vowel, 4> kGruntVowels{{
    {150.0f, {{{640.0f, 1.0f, 7.0f}, {1190.0f, 0.5f, 9.0f}, {2390.0f, 0.25f, 10.0f}}}},
    {128.0f, {{{450.0f, 1.0f, 7.0f}, {800.0f, 0.6f, 9.0f}, {2830.0f, 0.2f, 10.0f}}}},
    {172.0f, {{{730.0f, 1.0f, 7.0f}, {1090.0f, 0.6f, 9.0f}, {2440.0f, 0.3f, 10.0f}}}},
    {140.0f, {{{530.0f, 1.0f, 7.0f}, {1840.0f, 0.5f, 9.0f}, {2480.0f, 0.3f, 10.0f}}}},
}};

// A voiced grunt: a falling buzz heard through the vowel's formants, with a little breath.
void AddGrunt(SoundRecipe& recipe, const Vowel& vowel, float offset, float duration, float fall) {
  // The pitch slides from pitchHz to pitchHz * fall: 150 Hz with a fall of 0.72 ends at 108 Hz. A
  // saw wave is rich in harmonics, which gives the formants something to shape.
  engine::SynthLayer voice = Tone(Waveform::Saw, vowel.pitchHz, vowel.pitchHz * fall, offset,
                                  duration, 1.0f, {0.012f, 0.06f, 0.7f, duration * 0.45f});
  voice.formants.assign(vowel.formants.begin(), vowel.formants.end());
  voice.vibratoHz = 7.0f;
  voice.vibratoSemitones = 0.3f;
  recipe.layers.push_back(voice);
  // FilterMode::None leaves the colouring to the formants copied below, so the breath speaks the
  // same vowel as the voice. It lasts 0.8 of the voice's time and so is gone before the grunt
  // ends.
  engine::SynthLayer breath = Noise(FilterMode::None, 0, 0, 1, offset, duration * 0.8f, 0.25f,
                                    {0.01f, 0.05f, 0.5f, duration * 0.4f});
  breath.formants = voice.formants;
  recipe.layers.push_back(breath);
}

// A body blow: a falling low sine with a muffled slap on top.
void AddThump(SoundRecipe& recipe, float startHz, float endHz, float duration) {
  // Just this body follows the caller's duration. The two layers below keep their short fixed
  // lengths, so a longer thump gets a longer tail, not a slower hit.
  recipe.layers.push_back(Tone(Waveform::Sine, startHz, endHz, 0.0f, duration, 0.75f,
                               Strike(0.06f, 0.3f, duration * 0.5f)));
  // Tied to the body's pitch about an octave above it: a start of 120 Hz puts this knock at 264
  // Hz, falling to 132.
  recipe.layers.push_back(Tone(Waveform::Triangle, startHz * 2.2f, startHz * 1.1f, 0.0f, 0.08f,
                               0.4f, Strike(0.03f, 0.3f, 0.04f)));
  recipe.layers.push_back(Noise(FilterMode::LowPass, 2200.0f, 300.0f, 0.8f, 0.0f, 0.06f, 0.5f,
                                Strike(0.02f, 0.2f, 0.03f)));
}

}  // namespace

// The four layers start together and last 0.14, 0.07, 0.05 and 0.04 s, so the brighter parts of
// the knock fall away first and leave the low body.
SoundRecipe ClimbSound() {
  SoundRecipe r{"climb", {}, 11, 0.7f, 0.4f};
  // The low body is felt on headphones; the knock above it is what a phone speaker can play.
  r.layers.push_back(
      Tone(Waveform::Sine, 190.0f, 70.0f, 0.0f, 0.14f, 0.7f, Strike(0.05f, 0.3f, 0.08f)));
  r.layers.push_back(
      Tone(Waveform::Triangle, 340.0f, 170.0f, 0.0f, 0.07f, 0.6f, Strike(0.02f, 0.3f, 0.035f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 560.0f, 320.0f, 0.0f, 0.05f, 0.5f, Strike(0.015f, 0.2f, 0.025f)));
  r.layers.push_back(Noise(FilterMode::BandPass, 1100.0f, 500.0f, 1.2f, 0.0f, 0.04f, 0.5f,
                           Strike(0.015f, 0.2f, 0.02f)));
  return r;
}

// All three layers sweep upwards, which is what makes the whoosh seem to rise. The high hiss joins
// 0.05 s late and ends at 0.33 s, just inside the main noise's 0.35 s.
SoundRecipe FlingSound() {
  SoundRecipe r{"fling", {}, 23, 0.8f, 0.0f};
  r.layers.push_back(Noise(FilterMode::BandPass, 400.0f, 3600.0f, 1.6f, 0.0f, 0.35f, 1.0f,
                           {0.12f, 0.05f, 0.8f, 0.17f}));
  r.layers.push_back(Noise(FilterMode::HighPass, 2000.0f, 6000.0f, 0.7f, 0.05f, 0.28f, 0.3f,
                           {0.08f, 0.05f, 0.7f, 0.14f}));
  r.layers.push_back(
      Tone(Waveform::Sine, 220.0f, 660.0f, 0.0f, 0.3f, 0.12f, {0.1f, 0.05f, 0.7f, 0.14f}));
  return r;
}

// The second note enters at 0.08 s while the first still sounds until 0.16 s, so the two join
// without a gap. Both main tones start slightly flat and glide up to pitch, 860 to 880 Hz and 1290
// to 1318.5 Hz, while the partials above hold steady.
SoundRecipe FlingReadySound() {
  SoundRecipe r{"flingReady", {}, 31, 0.6f, 0.0f};
  // A5 then E6, each with a soft octave partial: bright but not harsh.
  r.layers.push_back(
      Tone(Waveform::Sine, 860.0f, 880.0f, 0.0f, 0.16f, 1.0f, Strike(0.08f, 0.35f, 0.07f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 1760.0f, 1760.0f, 0.0f, 0.12f, 0.25f, Strike(0.05f, 0.2f, 0.06f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 1290.0f, 1318.5f, 0.08f, 0.24f, 1.0f, Strike(0.08f, 0.4f, 0.14f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 2637.0f, 2637.0f, 0.08f, 0.18f, 0.25f, Strike(0.05f, 0.2f, 0.1f)));
  r.layers.push_back(
      Tone(Waveform::Triangle, 1318.5f, 1318.5f, 0.08f, 0.24f, 0.15f, Strike(0.1f, 0.3f, 0.12f)));
  return r;
}

// The noise bands fall where FlingSound's rise, and the sound lasts 0.18 s against 0.35 s, which
// keeps the two moves easy to tell apart.
SoundRecipe DodgeSound() {
  SoundRecipe r{"dodge", {}, 37, 0.6f, 0.0f};
  r.layers.push_back(Noise(FilterMode::BandPass, 1600.0f, 650.0f, 2.0f, 0.0f, 0.18f, 1.0f,
                           {0.03f, 0.03f, 0.7f, 0.1f}));
  r.layers.push_back(Noise(FilterMode::HighPass, 4000.0f, 2500.0f, 0.7f, 0.0f, 0.12f, 0.25f,
                           {0.02f, 0.03f, 0.6f, 0.06f}));
  return r;
}

SoundRecipe SlipSound() {
  SoundRecipe r{"slip", {}, 41, 0.75f, 0.2f};
  engine::SynthLayer grit = Noise(FilterMode::BandPass, 2600.0f, 1100.0f, 3.0f, 0.0f, 0.36f, 1.0f,
                                  {0.01f, 0.1f, 0.7f, 0.15f});
  // push_back stores a copy of the layer, so crackle has to be set before it; a later change to
  // grit would not reach the recipe.
  grit.crackle = 0.7f;
  r.layers.push_back(grit);
  engine::SynthLayer grind =
      Tone(Waveform::Saw, 95.0f, 60.0f, 0.0f, 0.34f, 0.3f, {0.01f, 0.1f, 0.6f, 0.15f});
  // The closing low-pass takes the bright edge off the saw and leaves a dull grind under the grit.
  grind.filter = {FilterMode::LowPass, 700.0f, 400.0f, 1.0f};
  grind.crackle = 0.5f;
  r.layers.push_back(grind);
  r.layers.push_back(Noise(FilterMode::LowPass, 600.0f, 300.0f, 0.7f, 0.0f, 0.3f, 0.3f,
                           {0.02f, 0.1f, 0.5f, 0.12f}));
  return r;
}

int HurtSoundCount() {
  // Taken from the table, so a voice added there is also reached by HurtSound and
  // AllEffectRecipes.
  return static_cast<int>(kGruntVowels.size());
}

SoundRecipe HurtSound(int variant) {
  // Wraps any variant into the table. C++ remainders keep the sign of the left side, so a single %
  // could give a negative index: with four voices, -1 becomes -1, then 3, and stays 3, while 5
  // becomes 1.
  const int v = ((variant % HurtSoundCount()) + HurtSoundCount()) % HurtSoundCount();
  // Names count from one: variant 0 is "hurt1" and variant 3 is "hurt4". A wrapped variant shares
  // its name with the one it wraps to.
  SoundRecipe r{
      "hurt" + std::to_string(v + 1), {}, 50u + static_cast<std::uint32_t>(v), 0.85f, 0.4f};
  AddThump(r, 120.0f, 45.0f, 0.18f);
  // The voice comes in 0.02 s after the blow, as a reaction to it, and outlasts the thump, ending
  // at 0.26 s.
  AddGrunt(r, kGruntVowels[v], 0.02f, 0.24f, 0.72f);
  return r;
}

SoundRecipe DeathSound() {
  SoundRecipe r{"death", {}, 61, 0.9f, 0.5f};
  AddThump(r, 100.0f, 35.0f, 0.26f);
  // Borrows the second voice's vowel at 135 Hz and lets it sink to about 74 Hz, much further than
  // a hurt grunt falls. It ends at 0.39 s, which leaves almost no room under the 0.4 s limit for
  // effects.
  AddGrunt(r, {135.0f, kGruntVowels[1].formants}, 0.03f, 0.36f, 0.55f);
  return r;
}

}  // namespace handhold
