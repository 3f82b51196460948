// The run controller's score at game over, in the game scene with a scripted backend: the score
// and best of each mode, a new best only once the board has stored it, runs that are never
// submitted (debug mode, developer aids), "DAY CHANGED!", and the retry seeded from the new day.
#include <gtest/gtest.h>

#include "backend/protocol/date_time.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "engine/platform/iso8601.h"
#include "engine/ui/ui_text.h"
#include "game_scene_fixture.h"
#include "online/client/playfab_manager.h"
#include "online/client/scripted_transport.h"
#include "online/connection/backend_connection.h"
#include "screens/fixed_height_game_complete_ui.h"
#include "screens/game_over_ui.h"
#include "ui/generic_message_widget.h"
#include "ui_press.h"

namespace handhold {
namespace {

constexpr const char* kMorning = "2026-03-04T10:00:00Z";  // a Wednesday

class RunScore : public test::GameSceneFixture {
 protected:
  void Start(const std::string& mode, float summit = 100) {
    engine::Engine& e = t.GetEngine();
    e.System<engine::PlatformServices>().deviceId = "run-score-device";
    BackendConnection::Of(e).Use(
        std::make_unique<BackendClient>(std::make_unique<test::ScriptedTransport>(script)));
    StartGame(mode, summit, "", *engine::ParseIso8601(kMorning));
    Settle();
    online = PlayfabManager::instance.Get();
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(online->isLoggedIn);
    gm->RunScoreSettled.Subscribe([this](ScoreSubmission s) { settled.push_back(s); });
  }
  void Settle() {
    BackendClient* client = BackendConnection::Of(t.GetEngine()).Client();
    for (int i = 0; i < 300; ++i) {
      client->WaitForAnswers();
      t.Step();
      const PlayfabManager* m = PlayfabManager::instance.Get();
      if (client->PendingCount() == 0 && (m == nullptr || m->currentlyProcessingRequests == 0)) {
        return;
      }
    }
  }
  // Ends an endless run at `height` and waits out the game-over delay and the submission.
  void DieAt(float height) {
    pc->climbedHeight = height;
    pc->DoDamage(pc->maxHealth);
    ASSERT_FALSE(gm->gameActive);
    t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.1);
    Settle();
  }
  void Summit(float seconds) {
    pc->climbedDuration = seconds;
    gm->GameOver(true);
    t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.1);
    Settle();
  }

  std::shared_ptr<test::ScriptedTransport::Script> script =
      std::make_shared<test::ScriptedTransport::Script>();
  PlayfabManager* online = nullptr;
  std::vector<ScoreSubmission> settled;
};

TEST_F(RunScore, AnEndlessBestIsCommittedOnlyOnceTheBoardStoredIt) {
  Start("Infinite");
  online->yourBestScore = 500;
  DieAt(112.4f);
  ASSERT_EQ(script->statistics.size(), 1u);
  EXPECT_EQ(script->statistics[0].statisticName, "InfiniteClimb");
  EXPECT_EQ(script->statistics[0].value, 1124);
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_TRUE(settled[0].stored);
  EXPECT_TRUE(gm->newHighScore);
  EXPECT_EQ(online->yourBestScore, 1124);

  // The board refuses the next one: no new best, the best stays.
  script->Fail("statistics", 1287);
  gm->RetryRun();
  DieAt(150.0f);
  ASSERT_EQ(settled.size(), 2u);
  EXPECT_EQ(settled[1].dropped, "refused by the backend (1287)");
  EXPECT_FALSE(gm->newHighScore);
  EXPECT_EQ(online->yourBestScore, 1124);
}

TEST_F(RunScore, ATimedClimbIsScoredByItsNegatedTimeAndAFirstCompletionIsNoNewBest) {
  Start("FixedHeight", 350);
  Summit(83.27f);
  ASSERT_EQ(script->statistics.size(), 1u);
  EXPECT_EQ(script->statistics[0].value, -833);
  EXPECT_TRUE(t.Log().Contains("CUrent best:0 and this score is: -833"));
  EXPECT_FALSE(gm->newHighScore) << "no best was known";
  EXPECT_EQ(online->yourBestScore, 0);
  online->yourBestScore = 900;
  gm->RetryRun();
  Summit(80.0f);
  EXPECT_TRUE(gm->newHighScore);
  EXPECT_EQ(online->yourBestScore, 800);
}

TEST_F(RunScore, ATimedClimbLostByDeathSubmitsNothing) {
  Start("FixedHeight");
  DieAt(40);
  EXPECT_TRUE(settled.empty());
  EXPECT_TRUE(online->Submissions().empty());
}

TEST_F(RunScore, DebugModeAndDeveloperAidsKeepARunOffTheBoard) {
  Start("Infinite");
  Main::instance->debugModeActive = true;
  gm->RetryRun();
  DieAt(60);
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0].dropped, "debug mode");
  EXPECT_TRUE(t.Log().Contains("This run is not submitted: debug mode"));

  Main::instance->debugModeActive = false;
  gm->RetryRun();
  t.PressKey(engine::Key::F1);
  t.Step(2);
  DieAt(60);
  ASSERT_EQ(settled.size(), 2u);
  EXPECT_EQ(settled[1].dropped, "developer aids used (powerup keys)");
  EXPECT_TRUE(script->statistics.empty());

  // Without --dev neither the keys nor debug mode do anything, and the run counts.
  t.GetEngine().System<engine::PlatformServices>().developerAids = false;
  Main::instance->debugModeActive = true;
  gm->RetryRun();
  t.PressKey(engine::Key::F3);
  t.Step(2);
  EXPECT_FALSE(pc->powerup_InvulnerabiityActive);
  DieAt(60);
  ASSERT_EQ(settled.size(), 3u);
  EXPECT_TRUE(settled[2].stored);
}

TEST_F(RunScore, AScoreAfterMidnightShowsDayChangedAndARetryClimbsTheNewDaysMountain) {
  Start("FixedHeight", 360);
  const float firstSeed = Main::GetRandomiserBaseSeed();
  script->SetTime("2026-03-05T00:00:05Z");  // Thursday: a 300 m mountain
  Summit(90);
  EXPECT_TRUE(script->statistics.empty());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0].dropped, "the day changed during the run");
  EXPECT_TRUE(t.Log().Contains("DAY CHANGED!"));
  gm->RetryRun();
  EXPECT_EQ(GameManager::mountainHeight, 300);
  EXPECT_EQ(gm->iceLayerHeight, 120);
  EXPECT_EQ(gm->snowLayerHeight, 220);
  EXPECT_NE(Main::GetRandomiserBaseSeed(), firstSeed);
  EXPECT_EQ(Main::GetRandomiserBaseSeed(),
            Main::GetBaseSeedFromDate(DateTime::FromCivil(2026, 3, 5, 0, 0, 5)));
  // A retry on the same day keeps the mountain it had.
  Summit(90);
  gm->RetryRun();
  EXPECT_EQ(GameManager::mountainHeight, 300);
}

// The result screens while logged in: the best the backend knows, a new best, and the retry text
// that follows the submission's day check; a retry from the screen climbs the new day's mountain.
TEST_F(RunScore, TheResultScreensShowTheBackendsBestAndTheDayCheckOnTheRetryText) {
  auto shown = [](const engine::Ref<engine::SceneObject>& panel) {
    return panel && panel->ActiveSelf();
  };
  Start("Infinite");
  online->yourBestScore = 2000;
  DieAt(112.4f);
  GameOverUI* over = t.GetEngine().FindComponent<GameOverUI>();
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->retryButtonText->text, "RETRY THE CLIMB");
  EXPECT_TRUE(shown(over->currentBestPanel));
  EXPECT_EQ(over->currentBestText->text, "200.0 m");
  EXPECT_FALSE(shown(over->newHighScorePanel));

  t.StepSeconds(1);  // the screen's show transition
  over->RetryButton();
  ASSERT_TRUE(gm->gameActive) << "the retry starts the next run";
  DieAt(250.0f);
  EXPECT_TRUE(shown(over->newHighScorePanel));
  EXPECT_FALSE(shown(over->currentBestPanel));

  // The server's midnight passes during the next run: the score is dropped, the retry says so.
  t.StepSeconds(1);
  over->RetryButton();
  script->SetTime("2026-03-05T00:00:05Z");
  DieAt(10.0f);
  EXPECT_EQ(over->retryButtonText->text, "ATTEMPT THE NEW MOUNTAIN");
  t.StepSeconds(1);
  over->RetryButton();
  EXPECT_EQ(Main::GetRandomiserBaseSeed(),
            Main::GetBaseSeedFromDate(DateTime::FromCivil(2026, 3, 5, 0, 0, 5)));
}

TEST_F(RunScore, AFirstTimedSummitShowsANewBestOnTheCompletionScreen) {
  Start("FixedHeight", 360);
  Summit(90);
  FixedHeightGameCompleteUI* done = t.GetEngine().FindComponent<FixedHeightGameCompleteUI>();
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(done->newHighScorePanel->ActiveSelf());
  EXPECT_FALSE(done->currentBestPanel->ActiveSelf());
  EXPECT_EQ(done->retryButtonText->text, "RETRY THE CLIMB");
}

// A timed climb's retry is a challenge attempt: it spends one of the day's tries, is refused just
// before the reset without spending, finds two tries again after the server's midnight, and with
// none left offers the video instead of a run. The endless retry spends nothing.
TEST_F(RunScore, ATimedRetrySpendsTheDaysTriesAndTheEndlessOneIsFree) {
  Start("FixedHeight", 360);
  PlayerData& saved = Main::instance->playerData;
  Summit(90);  // its day check is the day's first server time: two tries
  ASSERT_EQ(saved.dailyTries, 2);
  auto* done = t.GetEngine().FindComponent<FixedHeightGameCompleteUI>();
  ASSERT_NE(done, nullptr);
  t.StepSeconds(1);
  ASSERT_TRUE(done->retryTriesLine->ActiveSelf());
  EXPECT_TRUE(test::ShowsLabel(t, "2 TRIES LEFT TODAY"));
  auto retry = [&] {
    t.StepSeconds(1);
    done->RetryButton();
    Settle();
    t.Step();
  };
  retry();
  ASSERT_TRUE(gm->gameActive);
  EXPECT_EQ(saved.dailyTries, 1);

  script->SetTime("2026-03-04T23:55:30Z");
  Summit(90);
  retry();
  EXPECT_FALSE(gm->gameActive);
  EXPECT_TRUE(t.Log().Contains("Message \"Challenge about to Reset!\""));
  EXPECT_EQ(saved.dailyTries, 1) << "refused: nothing spent";
  t.StepSeconds(0.5);
  ASSERT_TRUE(test::PressControl(t, GenericMessageWidget::kCloseText));
  t.StepSeconds(0.5);

  script->SetTime("2026-03-05T00:00:05Z");  // Thursday
  retry();
  ASSERT_TRUE(gm->gameActive);
  EXPECT_EQ(saved.dailyTries, 1) << "refilled to two at the new day, one spent";
  EXPECT_EQ(GameManager::mountainHeight, 300);
  Summit(90);
  retry();
  ASSERT_TRUE(gm->gameActive);
  EXPECT_EQ(saved.dailyTries, 0);
  Summit(90);
  retry();
  EXPECT_FALSE(gm->gameActive);
  EXPECT_TRUE(t.Log().Contains("Question \"Watch an ad?\""));
  EXPECT_EQ(saved.dailyTries, 0);
}

TEST_F(RunScore, AnEndlessRetryIsFree) {
  Start("Infinite");
  PlayerData& saved = Main::instance->playerData;
  DieAt(50);
  const int tries = saved.dailyTries;
  GameOverUI* over = t.GetEngine().FindComponent<GameOverUI>();
  ASSERT_NE(over, nullptr);
  EXPECT_FALSE(over->retryTriesLine->ActiveSelf());
  t.StepSeconds(1);
  over->RetryButton();
  ASSERT_TRUE(gm->gameActive);
  EXPECT_EQ(saved.dailyTries, tries);
}

}  // namespace
}  // namespace handhold
