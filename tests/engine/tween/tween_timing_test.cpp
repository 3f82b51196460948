/*
 * Checks how a tween turns elapsed time into a value, by feeding ticks straight to the manager
 * without an engine. Each update passes a game-time step and a real-time step, and a tween
 * advances by one or the other. Most cases use a linear ease so that the expected value can be
 * read off the fraction of time passed.
 */
#include <gtest/gtest.h>

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

TEST_F(TweenTest, FollowsTheDefaultOutQuadraticEaseAndLandsOnTheEnd) {
  auto tween = ToValue(40, 0.5f);
  EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 30);  // 40 x (1 - 0.5^2)
  int completions = 0;
  tween->OnComplete([&] { ++completions; });
  Run(0.25f);
  EXPECT_EQ(value, 40);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsActive()) << "a tween is killed when it completes unless kept";
  EXPECT_EQ(tweens.Count(), 0u);
  Run(1);
  EXPECT_EQ(completions, 1);
}

// Sixty float steps of 1/60 need not add up to exactly 1, yet the tween must finish on tick 60,
// neither one early nor one late.
TEST_F(TweenTest, ASecondAtSixtyTicksTakesSixtyTicks) {
  auto tween = ToValue(1, 1);
  tween->SetEase(Ease::Linear);
  for (int tick = 1; tick < 60; ++tick) tweens.Update(1.0f / 60, 1.0f / 60);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_LT(value, 1);
  tweens.Update(1.0f / 60, 1.0f / 60);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, OneLongTickCarriesTheTweenToItsEnd) {
  ToValue(10, 0.5f);
  tweens.Update(3, 3);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, TakesItsStartWhenItFirstPlaysAfterTheDelay) {
  auto tween = ToValue(10, 1);
  tween->SetEase(Ease::Linear).SetDelay(0.5f);
  int starts = 0;
  tween->OnStart([&] { ++starts; });
  Run(0.25f);
  EXPECT_EQ(starts, 0);
  value = 6;  // changed while the tween waits: it starts from here
  Run(0.25f);
  EXPECT_EQ(value, 6);
  // Halfway from 6 to 10 is 8. Had the start been taken at creation, when the value was 0, this
  // would read 5.
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(tween->StartValue(), 6);
}

TEST_F(TweenTest, FromOverridesTheStartValue) {
  value = 100;
  auto tween = ToValue(1, 0.5f);
  // Without the override the tween would start at the current 100 and stand at 50.5 halfway.
  tween->From(0).SetEase(Ease::Linear);
  tweens.Update(0.25f, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneStandsStill) {
  float menu = 0;
  float run = 0;
  auto menuTween =
      tweens.To<float>([&] { return menu; }, [&](const float& v) { menu = v; }, 1, 0.3f);
  // The 30 paused ticks give 0.5 s of real time, enough for this 0.3 s tween. The scaled one needs
  // 18 ticks of game time afterwards, with nothing carried over from the pause.
  menuTween->SetUnscaled();
  auto runTween = tweens.To<float>([&] { return run; }, [&](const float& v) { run = v; }, 1, 0.3f);
  // Paused game: game time does not move, real time does.
  for (int tick = 0; tick < 30; ++tick) tweens.Update(0, 1.0f / 60);
  EXPECT_EQ(menu, 1);
  EXPECT_FALSE(menuTween->IsActive());
  EXPECT_EQ(run, 0);
  EXPECT_TRUE(runTween->IsActive());
  EXPECT_EQ(runTween->Elapsed(), 0);
  // Unpaused: the game-time tween picks up where it stood.
  for (int tick = 0; tick < 18; ++tick) tweens.Update(1.0f / 60, 1.0f / 60);
  EXPECT_EQ(run, 1);
}

TEST_F(TweenTest, ColoursAndVectorsUseTheirOwnLerp) {
  Color colour{1, 0, 0, 1};
  auto fade = tweens.To<Color>([&] { return colour; }, [&](const Color& c) { colour = c; },
                               Color{0, 0, 1, 0.5f}, 0.25f);
  fade->SetEase(Ease::Linear);
  Vec2 anchored{0, 0};
  auto slide = tweens.To<Vec2>([&] { return anchored; }, [&](const Vec2& v) { anchored = v; },
                               Vec2{100, -20}, 0.25f);
  slide->SetEase(Ease::Linear);
  // Half the duration, so each channel is at its midpoint: alpha goes from 1 to 0.5 and reads
  // 0.75.
  tweens.Update(0.125f, 0.125f);
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.b, 0.5f);
  EXPECT_FLOAT_EQ(colour.a, 0.75f);
  EXPECT_FLOAT_EQ(anchored.x, 50);
  EXPECT_FLOAT_EQ(anchored.y, -10);
  tweens.Update(0.125f, 0.125f);
  EXPECT_EQ(colour, (Color{0, 0, 1, 0.5f}));
}

}  // namespace
}  // namespace engine
