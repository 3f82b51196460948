/*
 * Renders small sound recipes and judges the samples by simple measures: equality, length, peak
 * and the number of sign changes, which stands in for pitch and brightness. Layer builds the plain
 * layers that the Synth tests then adjust, and SignChanges does the counting. The envelope curve
 * is tested directly, without rendering.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/envelope.h"

namespace engine {
namespace {

// Start and end pitch are equal, so nothing glides unless a test changes endHz. The envelope rises
// and falls within a millisecond and holds full level between, which leaves the waveform almost
// untouched.
SynthLayer Layer(Waveform waveform, float hz, float duration) {
  SynthLayer layer;
  layer.waveform = waveform;
  layer.startHz = layer.endHz = hz;
  layer.duration = duration;
  layer.envelope = {0.001f, 0.0f, 1.0f, 0.001f};
  return layer;
}

// Zero counts as positive, so silence adds no changes. The range is half open and to must not
// exceed s.size().
int SignChanges(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int changes = 0;
  for (std::size_t i = from + 1; i < to; ++i) {
    if ((s[i - 1] < 0) != (s[i] < 0)) ++changes;
  }
  return changes;
}

TEST(Synth, SameRecipeGivesTheSameSamplesAndTheSeedChangesTheNoise) {
  SoundRecipe recipe{"test", {}, 7, 0.8f, 0.3f};
  SynthLayer noise = Layer(Waveform::Noise, 0, 0.2f);
  noise.filter = {FilterMode::BandPass, 500.0f, 3000.0f, 2.0f};
  noise.crackle = 0.5f;
  recipe.layers.push_back(noise);
  recipe.layers.push_back(Layer(Waveform::Saw, 220.0f, 0.1f));
  const Synth synth;
  const auto first = synth.Render(recipe);
  // Rendering twice on one Synth also shows that no noise state carries over from the first call.
  EXPECT_EQ(synth.Render(recipe), first);
  recipe.seed = 8;
  EXPECT_NE(synth.Render(recipe), first);
}

TEST(Synth, LengthIsTheLongestLayerAndThePeakIsNormalised) {
  SoundRecipe recipe{"test", {}, 1, 0.5f, 0.0f};
  SynthLayer late = Layer(Waveform::Sine, 440.0f, 0.1f);
  late.offset = 0.25f;
  late.gain = 0.05f;  // quiet on purpose: normalisation must bring it up
  recipe.layers.push_back(late);
  recipe.layers.push_back(Layer(Waveform::Square, 300.0f, 0.2f));
  recipe.layers[1].gain = 0.05f;
  const Synth synth(48000);
  const auto samples = synth.Render(recipe);
  // The late layer starts at 0.25 s and lasts 0.1 s, so it ends after the 0.2 s one: 0.35 s at 48
  // kHz is 16800 samples.
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(0.35f * 48000));
  int peak = 0;
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(peak, 0.5 * 32767, 2);
  // Between the layers (0.2 s to 0.25 s) nothing sounds.
  for (std::size_t i = 9700; i < 12000; ++i) ASSERT_EQ(samples[i], 0) << i;
}

TEST(Synth, OscillatorsPlayTheirPitchAndSweepsGlide) {
  const Synth synth;  // 44.1 kHz
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
    SoundRecipe recipe{"tone", {Layer(w, 441.0f, 1.0f)}, 1, 0.8f, 0.0f};
    const auto s = synth.Render(recipe);
    // 441 cycles cross zero twice each; the saw once per cycle in each direction too.
    EXPECT_NEAR(SignChanges(s, 0, s.size()), 882, 6) << static_cast<int>(w);
  }
  SoundRecipe sweep{"sweep", {Layer(Waveform::Sine, 200.0f, 1.0f)}, 1, 0.8f, 0.0f};
  sweep.layers[0].endHz = 800.0f;
  const auto s = synth.Render(sweep);
  // Both windows are a quarter of the sound, so their counts compare as average pitches. The first
  // stays near 200 Hz and the last near 800 Hz, which leaves room for the factor of two.
  const int early = SignChanges(s, 0, s.size() / 4);
  const int late = SignChanges(s, 3 * s.size() / 4, s.size());
  EXPECT_GT(late, early * 2);
}

TEST(Synth, LowPassFilterTakesOutTheHighs) {
  const Synth synth;
  SoundRecipe open{"open", {Layer(Waveform::Noise, 0, 0.5f)}, 3, 0.8f, 0.0f};
  // The copies keep seed 3, so the three renders start from the same noise and differ just in the
  // filter.
  SoundRecipe dark = open;
  dark.layers[0].filter = {FilterMode::LowPass, 300.0f, 300.0f, 0.707f};
  SoundRecipe bright = open;
  bright.layers[0].filter = {FilterMode::HighPass, 6000.0f, 6000.0f, 0.707f};
  const auto o = synth.Render(open);
  const int openChanges = SignChanges(o, 0, o.size());
  const auto d = synth.Render(dark);
  const auto b = synth.Render(bright);
  EXPECT_LT(SignChanges(d, 0, d.size()) * 5, openChanges);
  EXPECT_GT(SignChanges(b, 0, b.size()), openChanges);
}

TEST(Envelope, RisesDecaysHoldsAndReleasesToSilence) {
  const Envelope env{0.01f, 0.02f, 0.5f, 0.1f};
  struct Case {
    float t, level;
  };
  // With a length of 0.4 s and a release of 0.1 s, the fall starts at 0.3 s; at 0.35 s half of the
  // 0.5 hold level is left, 0.25.
  const Case cases[] = {
      {-0.1f, 0.0f}, {0.0f, 0.0f},  {0.005f, 0.5f}, {0.01f, 1.0f}, {0.02f, 0.75f},
      {0.03f, 0.5f}, {0.25f, 0.5f}, {0.35f, 0.25f}, {0.4f, 0.0f},  {0.5f, 0.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(EnvelopeLevel(env, c.t, 0.4f), c.level, 1e-4f) << c.t;
  // A layer too short for its phases shrinks them in proportion instead of clicking at the end.
  const float scale = 0.0666f / 0.13f;
  // The phases add up to 0.13 s, so a 0.0666 s layer scales them by about 0.51. Half of the
  // shortened attack still gives level 0.5.
  EXPECT_NEAR(EnvelopeLevel(env, 0.005f * scale, 0.0666f), 0.5f, 1e-3f);
  EXPECT_LT(EnvelopeLevel(env, 0.0665f, 0.0666f), 0.01f);
}

}  // namespace
}  // namespace engine
