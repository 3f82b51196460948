// Guards the character the art direction asks of a few effects, measured by how often the wave
// crosses zero (a rough pitch for tones, a brightness for noise): a recipe edit that turns the
// grip thud into a click or the ready chime into a falling one fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/audio/effect_recipes.h"
#include "engine/audio/synth.h"

namespace handhold {
namespace {

// Zero crossings per second, halved: about the frequency of a pure tone.
double CrossingRate(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings / (static_cast<double>(to - from) / 44100.0) / 2.0;
}

TEST(EffectCharacter, LowThudsBrightPingsAndRisingChimes) {
  const engine::Synth synth;
  struct Case {
    engine::SoundRecipe recipe;
    double minRate, maxRate;
    bool rises;  // higher in its second half than in its first
  };
  const Case cases[] = {
      {ClimbSound(), 0, 300, false},        {RockImpactSound(), 0, 1200, false},
      {DeathSound(), 0, 600, false},        {CoinSound(), 2000, 4000, true},
      {FlingReadySound(), 800, 2000, true}, {PowerupSound(), 1000, 4000, true},
      {FlingSound(), 2000, 12000, true},    {HerbSound(), 3000, 12000, false},
      {UpgradeSound(), 600, 3000, true},
  };
  for (const Case& c : cases) {
    const auto s = synth.Render(c.recipe);
    const double rate = CrossingRate(s, 0, s.size());
    EXPECT_GE(rate, c.minRate) << c.recipe.name;
    EXPECT_LE(rate, c.maxRate) << c.recipe.name;
    if (c.rises) {
      EXPECT_GT(CrossingRate(s, s.size() / 2, s.size()), CrossingRate(s, 0, s.size() / 2))
          << c.recipe.name;
    }
  }
  for (int i = 0; i < HurtSoundCount(); ++i) {
    // The thump lands first, low; the voiced grunt follows above it.
    const auto s = synth.Render(HurtSound(i));
    EXPECT_LT(CrossingRate(s, 0, s.size() / 2), 300) << i;
  }
}

}  // namespace
}  // namespace handhold
