// Consent and adverts through the executable: a first launch in the EEA shows the consent pop-up
// over the title, its switches and button are pressed by label, and the answer is in the save
// and the summary; the next launch asks nothing and applies the saved answer. With --dev the
// title's test button plays a rewarded video that a late CLOSE completes and an early one skips,
// and with --advert-fill none there is none to play.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "e2e/backend_server_process.h"
#include "e2e/game_process.h"

namespace handhold {
namespace {

bool Shows(const nlohmann::json& summary, const std::string& label) {
  for (const auto& shown : summary["ui"]["labels"]) {
    if (shown == label) return true;
  }
  return false;
}

nlohmann::json Outcomes(const nlohmann::json& summary) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& advert : summary["ads"]["adverts"]) out.push_back(advert["outcome"]);
  return out;
}

class AdsEndToEnd : public ::testing::Test {
 protected:
  // An offline launch (no name chooser) with the script's lines and these extra arguments.
  testing::GameRun Play(const std::string& script, int ticks, std::vector<std::string> extra) {
    std::ofstream(game.Dir() / "ads.txt") << script;
    std::vector<std::string> args = {
        "--size",    "1080x1920",
        "--ticks",   std::to_string(ticks),
        "--backend", fmt::format("http://127.0.0.1:{}", testing::ClosedLoopbackPort())};
    if (!script.empty()) {
      args.push_back("--input");
      args.push_back((game.Dir() / "ads.txt").string());
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return game.RunHeadless(args);
  }

  testing::GameProcess game;
};

TEST_F(AdsEndToEnd, AFirstLaunchInTheEeaAsksOnceAndTheAnswerIsKept) {
  const testing::GameRun asked = Play("", 90, {"--region", "eea"});
  ASSERT_EQ(asked.exitCode, 0) << asked.output;
  EXPECT_TRUE(Shows(asked.summary, "YOUR PRIVACY"));
  EXPECT_TRUE(Shows(asked.summary, "PERSONALISED ADS"));
  EXPECT_TRUE(Shows(asked.summary, "USAGE ANALYTICS"));
  EXPECT_EQ(asked.summary["ads"]["dialogUp"], true);
  EXPECT_EQ(asked.summary["ads"]["providerStarted"], false) << "nothing starts unanswered";
  EXPECT_EQ(asked.summary["playerData"]["advertisingConsent"], 0);

  // Still unanswered, it asks again; this time the player allows adverts only.
  const testing::GameRun answered =
      Play("60 ui click \"PERSONALISED ADS\"\n120 ui click \"SAVE CHOICES\"\n", 200,
           {"--region", "eea"});
  ASSERT_EQ(answered.exitCode, 0) << answered.output;
  const nlohmann::json& ads = answered.summary["ads"];
  EXPECT_EQ(ads["region"], "eea");
  EXPECT_EQ(ads["dialogShown"], true);
  EXPECT_EQ(ads["dialogUp"], false);
  EXPECT_EQ(ads["advertisingConsent"], "Granted");
  EXPECT_EQ(ads["analyticsConsent"], "Revoked");
  EXPECT_EQ(ads["consentPassed"], nlohmann::json::array({"granted"}));
  EXPECT_EQ(ads["providerStarted"], true);
  EXPECT_EQ(ads["privacyPage"]["received"], true) << "analytics was just turned off";
  EXPECT_EQ(answered.summary["playerData"]["advertisingConsent"], 1);
  EXPECT_EQ(answered.summary["playerData"]["analyticsConsent"], 2);
  EXPECT_FALSE(Shows(answered.summary, "YOUR PRIVACY"));

  const testing::GameRun later = Play("", 90, {"--region", "eea"});
  ASSERT_EQ(later.exitCode, 0) << later.output;
  EXPECT_FALSE(Shows(later.summary, "YOUR PRIVACY"));
  EXPECT_EQ(later.summary["ads"]["dialogShown"], false);
  EXPECT_EQ(later.summary["ads"]["region"], nullptr) << "no region lookup";
  EXPECT_EQ(later.summary["ads"]["consentPassed"], nlohmann::json::array({"granted"}));
  EXPECT_EQ(later.summary["ads"]["privacyPage"], nullptr) << "not opened again";
  EXPECT_EQ(later.summary["ads"]["providerStarted"], true);
}

TEST_F(AdsEndToEnd, TheTestVideoIsSkippedByAnEarlyCloseAndWatchedByALateOne) {
  // The welcome goes first; the advert loads 3 s after start, and again 3 s after each advert.
  const testing::GameRun run = Play(
      "60 ui click \"NOT NOW\"\n"
      "240 ui click \"TEST VIDEO\"\n"
      "400 ui click \"CLOSE\"\n"
      "640 ui click \"TEST VIDEO\"\n"
      "960 ui click \"CLOSE\"\n",
      1000, {"--dev"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Outcomes(run.summary), nlohmann::json::array({"skipped", "completed"}));
  EXPECT_EQ(run.summary["ads"]["region"], "outside");
  EXPECT_EQ(run.summary["ads"]["advertisingConsent"], "Granted");
}

TEST_F(AdsEndToEnd, WithNoFillTheTestVideoHasNothingToPlay) {
  const testing::GameRun run = Play("60 ui click \"NOT NOW\"\n400 ui click \"TEST VIDEO\"\n", 460,
                                    {"--dev", "--advert-fill", "none"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Outcomes(run.summary), nlohmann::json::array({"not ready"}));
  EXPECT_FALSE(Shows(run.summary, "CLOSE"));
  EXPECT_EQ(run.summary["ads"]["fill"], "none");
  EXPECT_EQ(run.summary["ads"]["videoReady"], false);
  EXPECT_EQ(run.summary["ads"]["providerStarted"], true);
}

TEST_F(AdsEndToEnd, TheTestButtonsAreOnlyThereWithDev) {
  const testing::GameRun run = Play("60 ui click \"NOT NOW\"\n", 120, {});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_FALSE(Shows(run.summary, "TEST VIDEO"));
  EXPECT_FALSE(Shows(run.summary, "TEST INTERSTITIAL"));
}

}  // namespace
}  // namespace handhold
