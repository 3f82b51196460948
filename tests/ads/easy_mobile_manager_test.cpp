// The advertising client's consent at launch and its rewarded videos: every path from a region
// answer and a dialog answer to the saved values, what the provider is told and when it starts,
// the privacy page, a later launch, and the provider's notifications bound once however many
// videos are shown.
#include "ads/easy_mobile_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads_fixture.h"

namespace handhold {
namespace {

using test::AdsFixture;
using Strings = std::vector<std::string>;

// One launch: the saved consent values, the region's answer and the dialog's answer go in, and the
// remaining fields are what must come out. In the consent values 0 is unsettled, 1 granted and 2
// revoked.
struct ConsentCase {
  // Used as the test's name suffix, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  int savedAdvertising;
  int savedAnalytics;
  EeaRegionStatus region;
  // The dialog's answer, when one is expected.
  std::optional<ConsentAnswers> answer;
  int advertising;
  int analytics;
  // The provider's complete call list in order, so a case also fails on an extra call or on a
  // start that comes before the consent.
  Strings providerCalls;
  int privacyFetched;
  int consentGiven;
};

class ConsentPaths : public AdsFixture, public ::testing::WithParamInterface<ConsentCase> {};

// Start returns after the menu scene has loaded and ticked twice. The scripted region lookup
// answers within its call, while the scripted dialog only stores its callback, which lets the test
// look at the state between the question and the answer.
TEST_P(ConsentPaths, SettleSaveApplyAndStart) {
  const ConsentCase& c = GetParam();
  PlayerData saved;
  saved.advertisingConsent = c.savedAdvertising;
  saved.analyticsConsent = c.savedAnalytics;
  Start(saved, false, c.region);
  EXPECT_TRUE(t.Log().Contains("initialising mobilemanager"));

  // The optional answer also states the expectation: with a value the dialog must have appeared
  // exactly once, and without one it must not have appeared at all.
  if (c.answer) {
    ASSERT_EQ(shown, 1) << "the dialog is asked for";
    EXPECT_FALSE(Fake()->started) << "nothing starts before the answer";
    EXPECT_EQ(consentGivenCount, 0);
    Answer(*c.answer);
  } else {
    EXPECT_EQ(shown, 0) << "no dialog";
  }
  EXPECT_EQ(main->playerData.advertisingConsent, c.advertising);
  EXPECT_EQ(main->playerData.analyticsConsent, c.analytics);
  // SavedRecord loads through a new SaveSystem on the same data directory, so this checks the
  // written file and not the record held by Main.
  EXPECT_EQ(SavedRecord().advertisingConsent, c.advertising) << "the answer is on disk";
  EXPECT_EQ(SavedRecord().analyticsConsent, c.analytics);
  EXPECT_EQ(Fake()->calls, c.providerCalls);
  EXPECT_EQ(fetched, c.privacyFetched);
  // The page fetch succeeds in all these cases, so each fetch must lead to exactly one opened
  // address.
  EXPECT_EQ(opened.size(), static_cast<size_t>(c.privacyFetched));
  EXPECT_EQ(consentGivenCount, c.consentGiven);
}

const ConsentAnswers kBothOff = {{"toggle_advertising", false}, {"toggle_analytics", false}};
const ConsentAnswers kBothOn = {{"toggle_advertising", true}, {"toggle_analytics", true}};

// Taking the case with both toggles off inside the EEA: 0 and 0 are saved, the dialog opens, and
// the answer turns both into 2. The provider hears "revoke" and then "start", the privacy page is
// fetched once and consentGiven is raised once. The two later launches expect no consentGiven,
// because their advertising value was already settled.
INSTANTIATE_TEST_SUITE_P(
    Launches, ConsentPaths,
    ::testing::Values(
        ConsentCase{"OutsideTheEeaGrantsBothWithoutADialog", 0, 0, EeaRegionStatus::NotInEea,
                    std::nullopt, 1, 1, Strings{"grant", "start"}, 0, 1},
        ConsentCase{"InsideTheEeaWithBothOffRevokesAndOpensThePrivacyPage", 0, 0,
                    EeaRegionStatus::InEea, kBothOff, 2, 2, Strings{"revoke", "start"}, 1, 1},
        ConsentCase{"InsideTheEeaWithBothOnGrants", 0, 0, EeaRegionStatus::InEea, kBothOn, 1, 1,
                    Strings{"grant", "start"}, 0, 1},
        // Not knowing the region is never taken as consent: it asks like the EEA.
        ConsentCase{"AnUnknownRegionAsks", 0, 0, EeaRegionStatus::Unknown, kBothOff, 2, 2,
                    Strings{"revoke", "start"}, 1, 1},
        ConsentCase{"AnalyticsAlreadyOffBeforeTheDialogDoesNotOpenThePageAgain", 0, 2,
                    EeaRegionStatus::InEea, kBothOff, 2, 2, Strings{"revoke", "start"}, 0, 1},
        // An answer without the advertising toggle settles nothing for adverts: asked again
        // next launch; the provider is told nothing but still starts.
        ConsentCase{"AnAnswerWithoutTheAdvertisingToggleLeavesItUnknown", 0, 0,
                    EeaRegionStatus::InEea, ConsentAnswers{{"toggle_analytics", true}}, 0, 1,
                    Strings{"start"}, 0, 1},
        // A later launch applies the saved answer before the provider starts, never reopens
        // the privacy page and asks nobody.
        ConsentCase{"ALaterLaunchAppliesTheSavedRevokeBeforeStarting", 2, 2, EeaRegionStatus::InEea,
                    std::nullopt, 2, 2, Strings{"revoke", "start"}, 0, 0},
        ConsentCase{"ALaterLaunchAppliesTheSavedGrantBeforeStarting", 1, 2,
                    EeaRegionStatus::Unknown, std::nullopt, 1, 2, Strings{"grant", "start"}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The region is set to the EEA on purpose: if the saved revoke were ignored, the lookup would be
// counted and the consent handling would be logged.
TEST_F(AdsFixture, ALaterLaunchNeverAsksTheRegion) {
  PlayerData saved;
  saved.advertisingConsent = EasyMobileManager::kRevoked;
  Start(saved, false, EeaRegionStatus::InEea);
  EXPECT_EQ(regionAsked, 0);
  EXPECT_FALSE(t.Log().Contains("EMM: HandleGDPRConsent"));
  EXPECT_TRUE(t.Log().Contains("EMM: Applying Consent value:Revoked"));
}

// The unknown toggle travels with two known ones, which shows that it does not stop them from
// being applied: advertising still ends as Granted.
TEST_F(AdsFixture, TheAnswerIsLoggedToggleByToggleAndAnUnknownToggleOnlyLogs) {
  Start({}, false, EeaRegionStatus::InEea);
  EXPECT_TRUE(t.Log().Contains("EMM: HandleGDPRConsent"));
  Answer({{"toggle_advertising", true}, {"toggle_analytics", false}, {"toggle_extra", true}});
  EXPECT_TRUE(t.Log().Contains("Toggle ID: toggle_advertising; Value: True"));
  EXPECT_TRUE(t.Log().Contains("Toggle ID: toggle_analytics; Value: False"));
  EXPECT_TRUE(t.Log().Contains("Toggle ID: toggle_extra; Value: True"));
  EXPECT_TRUE(t.Log().Contains("unknown toggle: toggle_extra"));
  EXPECT_TRUE(t.Log().Contains("EMM: Applying consent"));
  EXPECT_TRUE(t.Log().Contains("EMM: Applying Consent value:Granted"));
}

// The fake page calls its failure callback with an address, and that address must not be opened.
// The provider starts all the same, so adverts do not depend on the page.
TEST_F(AdsFixture, AFailedPrivacyPageFetchIsOnlyLogged) {
  Start({}, false, EeaRegionStatus::InEea, /*privacySucceeds=*/false);
  Answer(kBothOff);
  EXPECT_EQ(fetched, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(t.Log().Contains("unable to get privacy url thingy"));
  EXPECT_TRUE(Fake()->started);
}

// Advertising is already granted, so the launch itself asks nothing; the tracking status is what
// brings up the dialog. Refused tracking has revoked analytics by then, so answering with both off
// is no new refusal and the privacy page stays unfetched, unlike in the launch case with the same
// answer.
TEST_F(AdsFixture, TrackingRefusedThenTheEeaDialogKeepsAnalyticsOffWithoutThePage) {
  PlayerData saved;
  saved.advertisingConsent = EasyMobileManager::kGranted;
  Start(saved, false, EeaRegionStatus::InEea);
  manager->IOSAttAuthGot(2);
  EXPECT_TRUE(t.Log().Contains("EMM: IOSAttAuthGot"));
  EXPECT_TRUE(t.Log().Contains("EMM: Checking if in EEA Region then handlign gdpr consent"));
  ASSERT_EQ(shown, 1);
  EXPECT_TRUE(manager->hasAlreadyDisabledAnalyticConsent) << "denied tracking revoked analytics";
  Answer(kBothOff);
  EXPECT_EQ(fetched, 0);

  // A status outside 0 to 3 changes nothing before the region is asked again.
  main->playerData.analyticsConsent = EasyMobileManager::kGranted;
  manager->SetRegionLookup(
      std::make_unique<test::ScriptedRegionLookup>(EeaRegionStatus::InEea, &regionAsked));
  manager->IOSAttAuthGot(7);
  // The value was put back to granted above because the earlier steps had left it revoked;
  // otherwise an unwanted revoke here would go unnoticed.
  EXPECT_EQ(main->playerData.analyticsConsent, EasyMobileManager::kGranted);
}

// ---- rewarded videos

TEST_F(AdsFixture, ShowVideoTwiceBindsTheProviderOnceSoEachVideoCompletesOnce) {
  // The default launch is outside the EEA, so consent is granted and the provider started without
  // a dialog. The fake raises nothing by itself when a video is shown, which leaves the
  // notifications to the test.
  Start();
  int completed = 0;
  int skipped = 0;
  manager->videoAdCompleted.Subscribe([&] { ++completed; });
  manager->videoAdSkipped.Subscribe([&] { ++skipped; });
  ASSERT_TRUE(manager->ShowVideo());
  ASSERT_TRUE(manager->ShowVideo());
  EXPECT_TRUE(manager->hasBoundVideoResponse);
  // Two shows must leave one listener on each notification. With a second binding, the single
  // Raise below would count two completions, and a player would be rewarded twice for one video.
  EXPECT_EQ(Fake()->RewardedAdCompleted.ListenerCount(), 1u);
  EXPECT_EQ(Fake()->RewardedAdSkipped.ListenerCount(), 1u);
  Fake()->RewardedAdCompleted.Raise();
  EXPECT_EQ(completed, 1);
  Fake()->RewardedAdSkipped.Raise();
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(t.Log().Contains("VideoAdComplete HAS BEEN CALLED, MEANS AD HAS BEEN WATCHED DESU"));
  EXPECT_TRUE(t.Log().Contains("VideoAdSkipped HAS BEEN CALLED, MEANS AD HAS BEEN CLOSED DESU"));
}

// One reason for a video not being shown, with the log line and the recorded outcome that belong
// to it.
struct RefusedShow {
  const char* name;
  bool consentSettled;
  bool loaded;
  bool showSucceeds;
  const char* logLine;
  const char* outcome;
};

class RefusedVideos : public AdsFixture, public ::testing::WithParamInterface<RefusedShow> {};

// Nothing is raised for a video that is not shown: ShowVideo's false is the whole answer.
TEST_P(RefusedVideos, ReturnFalseAndRaiseNothing) {
  const RefusedShow& c = GetParam();
  // An unsettled case launches inside the EEA and leaves the dialog unanswered, which keeps the
  // provider from starting; a settled one launches outside it.
  Start({}, false, c.consentSettled ? EeaRegionStatus::NotInEea : EeaRegionStatus::InEea);
  Fake()->rewardedLoaded = c.loaded;
  Fake()->showSucceeds = c.showSucceeds;
  int raised = 0;
  manager->videoAdCompleted.Subscribe([&] { ++raised; });
  manager->videoAdSkipped.Subscribe([&] { ++raised; });
  // Readiness covers consent and loading only. In TheShowFailed it is true and ShowVideo still
  // returns false, so callers have to check the result of the show as well.
  EXPECT_EQ(manager->isVideoReady(), c.consentSettled && c.loaded);
  EXPECT_FALSE(manager->ShowVideo());
  EXPECT_TRUE(t.Log().Contains(c.logLine)) << c.logLine;
  EXPECT_EQ(raised, 0);
  // A refused attempt is still recorded, exactly once, even though no notification is raised.
  ASSERT_EQ(manager->Outcomes().size(), 1u);
  EXPECT_EQ(manager->Outcomes()[0].outcome, c.outcome);
}

// Each row breaks one condition and leaves the others fulfilled, so the log line and outcome can
// only come from the check under test.
INSTANTIATE_TEST_SUITE_P(
    Shows, RefusedVideos,
    ::testing::Values(RefusedShow{"BeforeThePackageStarted", false, true, true,
                                  "unable to show video ad as the advertising package is not "
                                  "started",
                                  "not started"},
                      RefusedShow{"NoVideoLoaded", true, false, true,
                                  "unable to show video ad as it is not ready", "not ready"},
                      RefusedShow{"TheShowFailed", true, true, false, "the video ad failed to play",
                                  "failed"}),
    [](const auto& info) { return std::string(info.param.name); });

// Interstitials follow the same rule as rewarded videos: two shows, one listener, and one close
// reported for one Raise. The last part unloads the advert and expects the next show to be
// refused.
TEST_F(AdsFixture, InterstitialsBindOnceAndReportTheirClose) {
  Start();
  int closed = 0;
  manager->interstitialAdCompleted.Subscribe([&] { ++closed; });
  // An advert is loaded and can be shown at this point, so this result must not be used to decide
  // whether to call ShowInterstitial.
  EXPECT_FALSE(manager->isInterstitialReady()) << "diagnostics only, always false";
  ASSERT_TRUE(manager->ShowInterstitial());
  ASSERT_TRUE(manager->ShowInterstitial());
  EXPECT_TRUE(t.Log().Contains("showing interstiial"));
  EXPECT_EQ(Fake()->InterstitialAdCompleted.ListenerCount(), 1u);
  Fake()->InterstitialAdCompleted.Raise();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(
      t.Log().Contains("INTERSTITIAL AD OVER HAS BEEN CALLED, MEANS AD HAS BEEN CLOSED DESU"));
  Fake()->interstitialLoaded = false;
  EXPECT_FALSE(manager->ShowInterstitial());
  EXPECT_TRUE(t.Log().Contains("unable to show interstitial as it is not ready"));
}

// The unanswered EEA dialog keeps the package from starting at launch, so the single "start" comes
// from InitTest. The second call must add nothing to the list.
TEST_F(AdsFixture, InitTestStartsThePackageOnceAndTheDebugInfoSaysSo) {
  Start({}, false, EeaRegionStatus::InEea);
  EXPECT_FALSE(manager->isInitialised());
  manager->InitTest();
  manager->InitTest();
  EXPECT_EQ(Fake()->calls, Strings{"start"});
  manager->ShowDebugInfo();
  auto* messages = dynamic_cast<SimpleMessageSystem*>(Main::messageSystem.Get());
  const nlohmann::json up = messages->Describe()["up"];
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0]["heading"], "HELP VEK INFO!");
  // Consent is still Unknown here although the package is running, since InitTest starts it
  // without settling an answer.
  EXPECT_EQ(up[0]["body"],
            "Consent 1: Unknown    - runtime init is: True    - ad loaded is: False");
  EXPECT_EQ(up[0]["pausesGame"], false);
  EXPECT_EQ(up[0]["darkener"], true);
}

}  // namespace
}  // namespace handhold
