// The loading cover runs on real time: a paused game must never hold it shut.
#include <gtest/gtest.h>

#include "core/loading_screen.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

TEST(LoadingScreen, ClosesAndOpensOnRealTimeWithItsEvents) {
  engine::test::TestEngine t;
  auto& cover = t.Add<LoadingScreen>("LoadingCover");
  cover.loadInSeconds = 0.5f;
  cover.loadOutSeconds = 0.25f;
  cover.GetObject().SetActive(false);
  // The cover must not depend on game time: at scale 0 an animation driven by scaled time would
  // never advance, and every step below would leave it where it started.
  t.GetEngine().GetTime().SetTimeScale(0);
  int closed = 0, opened = 0;
  cover.loadedIn.Subscribe([&] { ++closed; });
  cover.loadedOut.Subscribe([&] { ++opened; });

  cover.LoadIn();
  EXPECT_TRUE(cover.GetObject().ActiveSelf());
  // The engine steps 60 ticks a second, so 15 ticks are 0.25 s, half of loadInSeconds; the next 15
  // finish it.
  t.Step(15);
  EXPECT_NEAR(cover.CoverAmount(), 0.5f, 1e-4);
  EXPECT_EQ(closed, 0);
  t.Step(15);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(cover.CoverAmount(), 1);
  EXPECT_TRUE(cover.PlayingAnimation().empty());
  t.Step(30);
  EXPECT_EQ(closed, 1);  // stays closed until told to open

  cover.LoadOut();
  EXPECT_EQ(cover.PlayingAnimation(), LoadingScreen::kLoadOutAnimation);
  // Opening takes 0.25 s, or 15 ticks: nothing is reported after 14, and the last one both fires
  // loadedOut and deactivates the object.
  t.Step(14);
  EXPECT_EQ(opened, 0);
  t.Step(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(cover.GetObject().ActiveSelf());
  EXPECT_EQ(cover.CoverAmount(), 0);
}

TEST(LoadingScreen, LoadInWhileClosingCarriesOn) {
  engine::test::TestEngine t;
  auto& cover = t.Add<LoadingScreen>("LoadingCover");
  cover.loadInSeconds = 0.5f;
  int closed = 0;
  cover.loadedIn.Subscribe([&] { ++closed; });
  cover.LoadIn();
  t.Step(20);
  // The repeated call must not restart the animation: 20 + 10 ticks make up the 0.5 s, while a
  // restart would leave closed at 0 here.
  cover.LoadIn();
  t.Step(10);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace handhold
