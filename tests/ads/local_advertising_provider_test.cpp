// The desktop's own adverts through the advertising client: an advert loads a few seconds of real
// time after the provider starts, plays our card with the game paused beneath, and ends watched
// (CLOSE after the five-second countdown), skipped (CLOSE before it), not ready (--advert-fill
// none) or failed (--advert-fill fail); a skip and then a completed video each raise once.
#include "ads/local_advertising_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/advert_card.h"
#include "ads_fixture.h"
#include "engine/ui/ui_text.h"

namespace handhold {
namespace {

class LocalAdverts : public test::AdsFixture {
 protected:
  // The fill is written to the engine's settings before Start runs, so it is in place when the
  // provider comes up. Both handlers append to the one list, which lets a test check the order of
  // the events as well as their number.
  void StartLocal(AdvertFill fill = AdvertFill::Ready) {
    t.GetEngine().System<AdsSettings>().fill = fill;
    Start({}, true);
    manager->videoAdCompleted.Subscribe([this] { events.emplace_back("completed"); });
    manager->videoAdSkipped.Subscribe([this] { events.emplace_back("skipped"); });
  }
  // Real seconds: the provider and the card ignore the time scale.
  void StepReal(double seconds) { t.Step(static_cast<int>(seconds * 60 + 0.5)); }
  AdvertCard* Card() { return Local()->Card(); }
  // Closes the card, then steps one tick so the result has reached the manager before the caller
  // checks it. The ASSERT returns from this helper alone: with no card up the test is marked
  // failed but carries on after the call.
  void PressClose() {
    ASSERT_NE(Card(), nullptr);
    Card()->Close();
    t.Step();
  }

  std::vector<std::string> events;
};

TEST_F(LocalAdverts, AnAdvertLoadsAFewSecondsAfterStartAndPlaysWhilePaused) {
  StartLocal();
  ASSERT_TRUE(manager->isInitialised());
  EXPECT_FALSE(manager->isVideoReady());
  // 2.9 s comes to 174 ticks and the 0.2 s below to 12 more, so the load has to finish after tick
  // 174 and by tick 186.
  StepReal(2.9);
  EXPECT_FALSE(manager->isVideoReady());
  StepReal(0.2);
  ASSERT_TRUE(manager->isVideoReady());

  ASSERT_TRUE(manager->ShowVideo());
  EXPECT_EQ(Scale(), 0) << "the game waits under the advert";
  EXPECT_FALSE(manager->isVideoReady()) << "the advert is in use";
  t.Step();
  EXPECT_EQ(Card()->countdownText->text, "5");
  // With the tick above, 271 ticks or about 4.52 s have gone and some 0.48 s is left. The text
  // shows "1", so the countdown rounds up to whole seconds.
  StepReal(4.5);
  EXPECT_EQ(Card()->countdownText->text, "1") << "the countdown runs on real time";
  StepReal(0.6);
  EXPECT_TRUE(Card()->PlayedToEnd());
  PressClose();
  EXPECT_EQ(events, std::vector<std::string>{"completed"});
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(Scale(), 1) << "the pause ends with the advert";
  EXPECT_FALSE(manager->isVideoReady()) << "the next advert is still loading";
  StepReal(3.1);
  EXPECT_TRUE(manager->isVideoReady());
}

TEST_F(LocalAdverts, TheCountdownEndsOnTheThreeHundredthTick) {
  StartLocal();
  StepReal(3.1);
  ASSERT_TRUE(manager->ShowVideo());
  // 299 ticks are one sixtieth of a second short of five seconds. Checking both sides of the
  // boundary catches an end that rounding has moved by a single tick.
  t.Step(299);
  EXPECT_FALSE(Card()->PlayedToEnd());
  t.Step();
  EXPECT_TRUE(Card()->PlayedToEnd());
}

TEST_F(LocalAdverts, ASkipThenAWatchedVideoEachRaiseOnce) {
  StartLocal();
  StepReal(3.1);
  ASSERT_TRUE(manager->ShowVideo());
  // 120 of the 300 countdown ticks, so this CLOSE counts as a skip.
  StepReal(2);
  PressClose();
  EXPECT_EQ(events, std::vector<std::string>{"skipped"});
  StepReal(3.1);
  ASSERT_TRUE(manager->ShowVideo());
  StepReal(5.1);
  PressClose();
  EXPECT_EQ(events, (std::vector<std::string>{"skipped", "completed"}));
  ASSERT_EQ(manager->Outcomes().size(), 2u);
  EXPECT_EQ(manager->Outcomes()[1].outcome, "completed");
}

TEST_F(LocalAdverts, WithNoFillNothingEverLoads) {
  StartLocal(AdvertFill::None);
  // About ten times the usual loading time, so a merely slow load would show up here.
  StepReal(30);
  EXPECT_FALSE(manager->isVideoReady());
  EXPECT_FALSE(manager->ShowVideo());
  EXPECT_TRUE(t.Log().Contains("unable to show video ad as it is not ready"));
  EXPECT_TRUE(events.empty());
}

TEST_F(LocalAdverts, AFailingFillLoadsButTheShowFailsWithoutACard) {
  StartLocal(AdvertFill::Fail);
  StepReal(3.1);
  ASSERT_TRUE(manager->isVideoReady());
  // The failure shows up only at the show itself: the call returns false, no pause is left behind
  // and neither event is raised, yet the attempt is still recorded as an outcome.
  EXPECT_FALSE(manager->ShowVideo());
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(manager->Outcomes().back().outcome, "failed");
}

TEST_F(LocalAdverts, AnInterstitialReportsItsCloseWhenever) {
  StartLocal();
  StepReal(3.1);
  int closed = 0;
  manager->interstitialAdCompleted.Subscribe([&] { ++closed; });
  ASSERT_TRUE(manager->ShowInterstitial());
  // One second is far short of the five that a video needs, yet the close still raises the
  // interstitial's own event, and just once.
  StepReal(1);
  PressClose();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(events.empty()) << "an interstitial grants nothing";
}

TEST_F(LocalAdverts, TheCardSaysWhetherTheAdvertWasPickedForThePlayer) {
  StartLocal();
  StepReal(3.1);
  ASSERT_TRUE(Local()->Personalised()) << "outside the EEA consent is granted";
  ASSERT_TRUE(manager->ShowVideo());
  EXPECT_EQ(Card()->tagText->text, "AD  ·  PICKED FOR YOU");
}

}  // namespace
}  // namespace handhold
