// ResultScreen: what the two end-of-run screens share: the run's figures from the run
// controller, the coins and coins-boosted label, the best-score panels, the retry text and its
// day check, and the retry and quit buttons. GameOverUI and FixedHeightGameCompleteUI derive from
// it and fill the rest in their Initialise.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "ui/ui_widget.h"

namespace engine {
class UiText;
}

namespace handhold {

class DailyChallengeButton;
class GameManager;

class ResultScreen : public UiWidget {
 public:
  // Set by the game scene when it starts.
  static engine::Ref<GameManager> gameManager;

  engine::Ref<engine::UiText> heightClimbedText;
  engine::Ref<engine::SceneObject> currentBestPanel;
  engine::Ref<engine::UiText> currentBestText;
  engine::Ref<engine::SceneObject> newHighScorePanel;
  engine::Ref<engine::SceneObject> coinsBoostedText;
  engine::Ref<engine::UiText> retryButtonText;
  engine::Ref<engine::UiText> coinsEarnedText;
  // On the retry button: a timed climb's retry is a challenge attempt like any other, so while
  // logged in it goes through the challenge's tries (and the line above the button counts them).
  // The endless climb's retry, and any retry offline, stays free.
  engine::Ref<DailyChallengeButton> challengeRetry;
  engine::Ref<engine::SceneObject> retryTriesLine;

  static constexpr const char* kRetryText = "RETRY THE CLIMB";
  static constexpr const char* kNewMountainText = "ATTEMPT THE NEW MOUNTAIN";
  static constexpr const char* kWaitingText = "...";

  void RetryButton();
  void QuitButton();
  void StartNewGame();
  void SetRetryButtonText(bool sameDay);
  // Whether a retry now spends one of the challenge's tries.
  bool RetrySpendsATry() const;
  // The challenge let the retry go: the run starts like any retry.
  void ChallengeRetryBegun();

  // The scene quit leads to: the main menu, or the game scene's own start while there is none.
  static std::string QuitScene(engine::Engine& engine);

 protected:
  // This screen's widget type.
  virtual UiWidgetType OwnType() const = 0;
  // Fills the coins and the coins-boosted label (then clears the boost flag's effect later).
  void FillCoins();
  // Shows the tries line exactly when a retry spends a try.
  void FillRetryRule();
  void ShowBest(const char* unit);
  // The best and new-best panels from what the backend knows now.
  virtual void FillBestPanels() = 0;
  // Logged in: while the run's score is on its way the retry reads "..." until the day check
  // answers, and the best panels are filled again once the board has answered (a new best counts
  // only once stored, which is after the screen has filled). A score already settled, or none
  // sent, sets the retry text at once.
  void FollowTheRunsScore();
  static void SetPanel(const engine::Ref<engine::SceneObject>& panel, bool shown);

 private:
  bool waitingForDayCheck = false;
};

}  // namespace handhold
