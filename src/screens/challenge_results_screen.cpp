/*
 * Fills the results screen from one leaderboard request. Initialise sets the heading and calls
 * LoadQuickLBInfo, which shows the offline or the loading panel and, when logged in, subscribes
 * and sends the request. QuickLBInfoLoaded then writes the texts and hides the loading panel. The
 * subscription lasts for one answer, or until the screen is disabled.
 */
#include "screens/challenge_results_screen.h"

#include <spdlog/spdlog.h>

#include "audio/sound_effect_manager.h"
#include "core/main.h"
#include "engine/ui/ui_text.h"
#include "online/client/playfab_manager.h"
#include "screens/climbing_game_mode_ui.h"

namespace handhold {

namespace {

// An unset reference is skipped, so a screen may leave out labels.
void SetText(const engine::Ref<engine::UiText>& ref, const std::string& text) {
  if (engine::UiText* label = ref.Get()) label->text = text;
}

void SetShown(const engine::Ref<engine::SceneObject>& ref, bool shown) {
  if (engine::SceneObject* object = ref.Get()) object->SetActive(shown);
}

// With no Main the mode counts as Infinite, which also decides the board asked for.
GameMode CurrentMode() {
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->currentGameMode : GameMode::Infinite;
}

}  // namespace

void ChallengeResultsScreen::Initialise() {
  // The tutorial keeps whatever heading the screen had.
  switch (CurrentMode()) {
    case GameMode::FixedHeight:
      SetText(headingText, "TIMED");
      break;
    case GameMode::Infinite:
      SetText(headingText, "INFINITE");
      break;
    case GameMode::Tutorial:
      break;
  }
  LoadQuickLBInfo();
}

void ChallengeResultsScreen::LoadQuickLBInfo() {
  spdlog::info("refreshing challenge results lb info info");
  SetText(scoreFirstWordText, CurrentMode() == GameMode::Infinite ? "Climbed:" : "Time:");
  PlayfabManager* online = PlayfabManager::instance.Get();
  const bool loggedIn = online != nullptr && online->isLoggedIn;
  // Exactly one of the two panels is turned on; the loading one stays until an answer arrives.
  SetShown(offlinePanel, !loggedIn);
  SetShown(loadingPanel, loggedIn);
  if (loggedIn) {
    // Dropping any earlier subscription first keeps a repeated refresh from filling the screen
    // twice per answer. Subscribing comes before the request so that even an immediate answer is
    // heard.
    online->PlayfabPlayerLeaderboardDataResponse.UnsubscribeAll(*this);
    online->PlayfabPlayerLeaderboardDataResponse.Subscribe(
        this, &ChallengeResultsScreen::QuickLBInfoLoaded);
    online->GetPlayerLBDetails(CurrentMode(), 1);
  }
  SoundEffectManager::PlayEffect(menuOpenSound);
}

void ChallengeResultsScreen::QuickLBInfoLoaded(PlayerLeaderboardData LBinfo) {
  // Later answers raised on the same event are then ignored until the next refresh.
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->PlayfabPlayerLeaderboardDataResponse.UnsubscribeAll(*this);
  }
  const auto standing =
      ClimbingGameModeUI::StandingText(LBinfo, CurrentMode() == GameMode::FixedHeight);
  SetText(scoreText, standing.score);
  SetText(rankText, standing.rank);
  SetText(percentileText, standing.percentile);
  SetShown(loadingPanel, false);
}

void ChallengeResultsScreen::OnDisable() {
  // A summary that answers after the screen has gone fills nothing.
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->PlayfabPlayerLeaderboardDataResponse.UnsubscribeAll(*this);
  }
  UiWidget::OnDisable();
}

}  // namespace handhold
