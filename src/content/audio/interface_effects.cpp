// Interface sounds: buttons, purchases, pop-ups and menus. Quieter and shorter than the game's.
#include "content/audio/effect_recipes.h"
#include "content/audio/synth_layers.h"

namespace handhold {

using engine::FilterMode;
using engine::SoundRecipe;
using engine::Waveform;

// Three layers start at once and the longest lasts 0.04 s. The 0.012 s burst of noise gives the
// click its hard front, and the falling tones give it a body.
SoundRecipe ButtonClickSound() {
  SoundRecipe r{"buttonClick", {}, 111, 0.5f, 0.0f};
  r.layers.push_back(
      Tone(Waveform::Sine, 1800.0f, 1200.0f, 0.0f, 0.025f, 1.0f, Strike(0.01f, 0.2f, 0.012f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 620.0f, 480.0f, 0.0f, 0.04f, 0.35f, Strike(0.015f, 0.3f, 0.02f)));
  r.layers.push_back(Noise(FilterMode::HighPass, 3000.0f, 3000.0f, 0.7f, 0.0f, 0.012f, 0.4f,
                           Strike(0.004f, 0.2f, 0.006f)));
  return r;
}

SoundRecipe UpgradeSound() {
  SoundRecipe r{"upgrade", {}, 113, 0.6f, 0.0f};
  engine::SynthLayer rise =
      Tone(Waveform::Square, 400.0f, 1200.0f, 0.0f, 0.2f, 0.5f, {0.005f, 0.05f, 0.7f, 0.06f});
  // The filter opens from 1500 to 4000 Hz as the pitch climbs, so the sweep grows brighter as well
  // as higher.
  rise.filter = {FilterMode::LowPass, 1500.0f, 4000.0f, 0.8f};
  r.layers.push_back(rise);
  // C6, then G6 below, enter at 0.12 and 0.18 s, before the sweep ends at 0.2 s, so the rise runs
  // straight into the notes it leads to.
  r.layers.push_back(
      Tone(Waveform::Sine, 1046.5f, 1046.5f, 0.12f, 0.12f, 0.7f, Strike(0.05f, 0.4f, 0.06f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 1568.0f, 1568.0f, 0.18f, 0.18f, 0.8f, Strike(0.06f, 0.4f, 0.1f)));
  return r;
}

// Two notes, G5 and then C6, a rising fourth. The second starts at 0.08 s, before the first ends
// at 0.12 s. Each sine is doubled at the same pitch by a quieter triangle, whose odd harmonics add
// some edge without adding a note.
SoundRecipe ConfirmSound() {
  SoundRecipe r{"confirm", {}, 127, 0.6f, 0.0f};
  r.layers.push_back(
      Tone(Waveform::Sine, 784.0f, 784.0f, 0.0f, 0.12f, 1.0f, Strike(0.05f, 0.4f, 0.05f)));
  r.layers.push_back(
      Tone(Waveform::Triangle, 784.0f, 784.0f, 0.0f, 0.1f, 0.2f, Strike(0.04f, 0.3f, 0.04f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 1046.5f, 1046.5f, 0.08f, 0.2f, 1.0f, Strike(0.06f, 0.4f, 0.12f)));
  r.layers.push_back(
      Tone(Waveform::Triangle, 1046.5f, 1046.5f, 0.08f, 0.18f, 0.2f, Strike(0.05f, 0.3f, 0.1f)));
  return r;
}

// E6, B6 and E7 start 0.07 s apart and overlap, so they ring together as an open chord and end at
// 0.34 s.
SoundRecipe PurchaseSound() {
  SoundRecipe r{"purchase", {}, 131, 0.65f, 0.0f};
  r.layers.push_back(
      Tone(Waveform::Sine, 1318.5f, 1318.5f, 0.0f, 0.09f, 0.9f, Strike(0.04f, 0.4f, 0.04f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 1975.5f, 1975.5f, 0.07f, 0.25f, 1.0f, Strike(0.06f, 0.35f, 0.16f)));
  r.layers.push_back(
      Tone(Waveform::Sine, 2637.0f, 2637.0f, 0.14f, 0.2f, 0.5f, Strike(0.05f, 0.3f, 0.12f)));
  // The jingle starts with the first note and runs 0.22 s, so it lies under all three entries.
  engine::SynthLayer jingle = Noise(FilterMode::BandPass, 6500.0f, 5500.0f, 2.0f, 0.0f, 0.22f, 0.3f,
                                    {0.005f, 0.06f, 0.5f, 0.1f});
  jingle.crackle = 1.0f;
  r.layers.push_back(jingle);
  return r;
}

SoundRecipe FailSound() {
  SoundRecipe r{"fail", {}, 137, 0.4f, 0.1f};
  engine::SynthLayer first =
      Tone(Waveform::Square, 330.0f, 320.0f, 0.0f, 0.14f, 0.8f, {0.004f, 0.04f, 0.7f, 0.04f});
  first.filter = {FilterMode::LowPass, 1800.0f, 1400.0f, 0.8f};
  r.layers.push_back(first);
  // Starts at 0.13 s, just before the first buzz ends at 0.14 s. It is lower and slides further,
  // 247 to 220 Hz against 330 to 320, and its filter closes lower too, so the sound sinks as it
  // goes.
  engine::SynthLayer second =
      Tone(Waveform::Square, 247.0f, 220.0f, 0.13f, 0.22f, 0.8f, {0.004f, 0.05f, 0.7f, 0.1f});
  second.filter = {FilterMode::LowPass, 1500.0f, 900.0f, 0.8f};
  r.layers.push_back(second);
  return r;
}

// The quick slide up from 500 to 1100 Hz is the pop. The steady 1320 Hz tone enters at 0.06 s,
// before the slide ends at 0.09 s, and carries on above it to 0.22 s.
SoundRecipe PopupMessageSound() {
  SoundRecipe r{"popupMessage", {}, 139, 0.55f, 0.0f};
  r.layers.push_back(
      Tone(Waveform::Sine, 500.0f, 1100.0f, 0.0f, 0.09f, 0.9f, {0.004f, 0.03f, 0.6f, 0.04f}));
  r.layers.push_back(
      Tone(Waveform::Sine, 1320.0f, 1320.0f, 0.06f, 0.16f, 0.7f, Strike(0.05f, 0.35f, 0.1f)));
  return r;
}

// The layers enter in turn at 0, 0.05 and 0.12 s. The triangle rises a fifth, 660 to 990 Hz, and
// the last tone holds 1320 Hz, the octave of its start, so the entries agree in pitch.
SoundRecipe MenuOpenSound() {
  SoundRecipe r{"menuOpen", {}, 149, 0.55f, 0.0f};
  r.layers.push_back(Noise(FilterMode::BandPass, 800.0f, 2600.0f, 1.5f, 0.0f, 0.2f, 0.5f,
                           {0.05f, 0.03f, 0.7f, 0.1f}));
  r.layers.push_back(
      Tone(Waveform::Triangle, 660.0f, 990.0f, 0.05f, 0.2f, 0.8f, {0.01f, 0.05f, 0.6f, 0.1f}));
  r.layers.push_back(
      Tone(Waveform::Sine, 1320.0f, 1320.0f, 0.12f, 0.16f, 0.5f, Strike(0.05f, 0.3f, 0.1f)));
  return r;
}

}  // namespace handhold
