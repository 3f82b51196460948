/*
 * Fills the menu through a chain of replies: Initialise asks for the player's standing, that reply
 * fills the labels and asks for the server's time, and the time reply starts the countdown.
 * Without a login the chain is skipped and the countdown runs from the device's clock. The two
 * reply handlers end their own subscription, and DropListeners clears whatever is left when the
 * menu is hidden. PlayGame checks that a run may start; ActuallyLaunchGame makes no such check and
 * sets seed and height before it enters the scene.
 */
#include "screens/climbing_game_mode_ui.h"

#include <spdlog/spdlog.h>

#include <random>
#include <string>

#include "core/main.h"
#include "engine/text/number_format.h"
#include "engine/ui/ui_text.h"
#include "mountain/game_manager.h"
#include "online/client/playfab_manager.h"
#include "online/client/week_arithmetic.h"
#include "screens/playfab_leaderboard_reset_timer_ui.h"
#include "ui/ui_manager.h"

namespace handhold {

namespace {

// Debug mode climbs a fresh mountain every run.
constexpr int kDebugSeedMin = 123, kDebugSeedMax = 456789;

void SetText(const engine::Ref<engine::UiText>& ref, const std::string& text) {
  if (engine::UiText* label = ref.Get()) label->text = text;
}

void SetShown(const engine::Ref<engine::SceneObject>& ref, bool shown) {
  if (engine::SceneObject* object = ref.Get()) object->SetActive(shown);
}

// Without a Main the answer is Infinite, so a standing is then shown in metres.
GameMode CurrentMode() {
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->currentGameMode : GameMode::Infinite;
}

// "123.4": a tenth of the score in the shortest form that reads back the same.
std::string ShortestTenth(int score) {
  // Integer arithmetic keeps float rounding out: 1234 gives 123 and a remainder of 4, so "123.4",
  // while 1230 gives plain "123".
  std::string text = std::to_string(score / 10);
  if (score % 10 != 0) text += "." + std::to_string(std::abs(score % 10));
  return text;
}

}  // namespace

ClimbingGameModeUI::Standing ClimbingGameModeUI::StandingText(const PlayerLeaderboardData& info,
                                                              bool timed) {
  // Only a player with no score on the board is at its bottom; a real 99.9 is a score like any.
  if (info.score == 0) return {"None", "Dead Last", "Bottom 1%"};
  // A timed score of 1234 at position 7 and percentile 3 becomes "123.4 s", "7" and "Top 3%".
  return {ShortestTenth(info.score) + (timed ? " s" : " m"), std::to_string(info.position),
          "Top " + std::to_string(info.percentile) + "%"};
}

void ClimbingGameModeUI::Initialise() {
  // Starts from no subscriptions, so that a repeated Initialise does not add to those of the last
  // one.
  DropListeners();
  if (PlayfabLeaderboardResetTimerUI* timer = resetTimer.Get()) {
    timer->ChallengeTimerExpired.Subscribe(this, &ClimbingGameModeUI::ChallengeReset);
  }
  PlayfabManager* online = PlayfabManager::instance.Get();
  const std::optional<std::string> name =
      online != nullptr ? online->yourPlayfabDisplayName : std::optional<std::string>("");
  // An unset name and an empty one both count as offline; the unset case is tested first because
  // an empty optional must not be dereferenced.
  SetText(playerNameText, !name || name->empty() ? "Offline Climber" : *name);
  // This branch returns before any subscription to the backend, and leaves the score, rank and
  // percentile labels as they were.
  if (online == nullptr || !online->isLoggedIn) {
    SetShown(offlinePanel, true);
    SetShown(loadingPanel, false);
    // Offline the practice mountain still changes at midnight UTC by the device's clock.
    const Main* main = Main::instance.Get();
    if (PlayfabLeaderboardResetTimerUI* timer = resetTimer.Get(); timer != nullptr && main) {
      timer->ShowLoading(false);
      timer->GiveCurrentTime(main->UtcNow());
    }
    return;
  }
  SetShown(offlinePanel, false);
  SetShown(loadingPanel, true);
  if (PlayfabLeaderboardResetTimerUI* timer = resetTimer.Get()) timer->ShowLoading(true);
  // Subscribed before the request goes out, so that even an immediate reply is heard.
  online->PlayfabPlayerLeaderboardDataResponse.Subscribe(this,
                                                         &ClimbingGameModeUI::QuickLBInfoLoaded);
  online->GetPlayerLBDetails(CurrentMode(), 0);
}

void ClimbingGameModeUI::QuickLBInfoLoaded(PlayerLeaderboardData LBinfo) {
  PlayfabManager* online = PlayfabManager::instance.Get();
  if (online == nullptr) return;
  // Left subscribed, this handler would run again on the next standing reply and ask for the time
  // once more.
  online->PlayfabPlayerLeaderboardDataResponse.UnsubscribeAll(*this);
  const Standing standing = StandingText(LBinfo, CurrentMode() == GameMode::FixedHeight);
  SetText(scoreText, standing.score);
  SetText(rankText, standing.rank);
  SetText(percentileText, standing.percentile);
  SetShown(loadingPanel, false);
  online->GetTimeSuccess.Subscribe(this, &ClimbingGameModeUI::TimeGot);
  online->GetPlayfabServerTime();
}

void ClimbingGameModeUI::TimeGot(DateTime currentTime) {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->GetTimeSuccess.UnsubscribeAll(*this);
  }
  if (PlayfabLeaderboardResetTimerUI* timer = resetTimer.Get()) {
    timer->ShowLoading(false);
    timer->GiveCurrentTime(currentTime);
  }
}

// A missing backend does not stop the run, since offline play is allowed, but a missing or busy
// UiManager does.
void ClimbingGameModeUI::PlayGame() {
  const PlayfabManager* online = PlayfabManager::instance.Get();
  if (online != nullptr && online->isProcessing()) {
    spdlog::info("Main.playfabManager.isProcessing");
    return;
  }
  const UiManager* ui = UiManager::instance.Get();
  if (ui == nullptr || !ui->UiInIdleState()) {
    spdlog::info("!UiManager.instance.UiInIdleState()");
    return;
  }
  Main* main = Main::instance.Get();
  if (main == nullptr) return;
  main->coinBoostActive = true;
  ActuallyLaunchGame();
}

void ClimbingGameModeUI::ActuallyLaunchGame() {
  Main* main = Main::instance.Get();
  if (main == nullptr) return;
  // One date for the seed and the summit: the server's when logged in, else the UTC date.
  const DateTime date = main->RunDate();
  Main::SetRandomiserBaseSeed(date);
  // Must follow the date seed, which it replaces. The mountain's height below still comes from the
  // date, so a debug run changes the seed alone.
  if (main->DebugModeOn()) {
    std::random_device unseeded;
    // The distribution includes both its ends, hence the minus one: seeds run from 123 to 456788.
    std::uniform_int_distribution<int> seeds(kDebugSeedMin, kDebugSeedMax - 1);
    Main::SetRandomiserBaseSeed(static_cast<float>(seeds(unseeded)));
  }
  if (main->currentGameMode == GameMode::FixedHeight) {
    // Static, so it is set before the scene is entered; an endless run leaves the old value in
    // place.
    GameManager::mountainHeight = MountainHeightForDate(date);
  }
  main->EnterScene(Main::kGameScene);
}

void ClimbingGameModeUI::ChallengeReset() {
  Main::ShowSimpleMessage(
      "Challenge Reset!",
      "A challenge has reset! Play the new challenge and you might be the first to complete it!",
      true,
      [self = engine::Ref<ClimbingGameModeUI>(this)] {
        // The message can outlive this menu, so the callback goes through a Ref and does nothing
        // once the menu is gone.
        if (ClimbingGameModeUI* menu = self.Get()) menu->ReturnToMainMenu();
      },
      true);
}

void ClimbingGameModeUI::ReturnToMainMenu() {
  if (UiManager* ui = UiManager::instance.Get()) ui->ShowUI(UiWidgetType::MainMenu, false, true);
}

// Hiding the menu abandons a chain in progress; Initialise has to run again to restart it.
void ClimbingGameModeUI::OnDisable() {
  DropListeners();
  UiWidget::OnDisable();
}

void ClimbingGameModeUI::DropListeners() {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->PlayfabPlayerLeaderboardDataResponse.UnsubscribeAll(*this);
    online->GetTimeSuccess.UnsubscribeAll(*this);
  }
  if (PlayfabLeaderboardResetTimerUI* timer = resetTimer.Get()) {
    timer->ChallengeTimerExpired.UnsubscribeAll(*this);
  }
}

}  // namespace handhold
