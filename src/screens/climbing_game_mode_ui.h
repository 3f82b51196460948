// ClimbingGameModeUI: the menu before a run of the endless or the timed climb. It shows the
// player's name and standing on the mode's current board and the countdown to the board's reset,
// and starts the run seeded from the server's date (the device's UTC date offline), with the timed
// mountain's height taken from that date's weekday, so everyone meets the same mountain that day.
#pragma once

#include "core/date_time.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "online/client/player_leaderboard_data.h"
#include "ui/ui_widget.h"

namespace engine {
class UiText;
}

namespace handhold {

class PlayfabLeaderboardResetTimerUI;

class ClimbingGameModeUI : public UiWidget {
 public:
  engine::Ref<engine::UiText> playerNameText;
  engine::Ref<engine::UiText> scoreText;
  engine::Ref<engine::UiText> rankText;
  engine::Ref<engine::UiText> percentileText;
  engine::Ref<PlayfabLeaderboardResetTimerUI> resetTimer;
  engine::Ref<engine::SceneObject> loadingPanel;
  engine::Ref<engine::SceneObject> offlinePanel;

  void Initialise() override;
  void QuickLBInfoLoaded(PlayerLeaderboardData LBinfo);
  void TimeGot(DateTime currentTime);
  void PlayGame();
  void ActuallyLaunchGame();
  void ChallengeReset();
  void ReturnToMainMenu();

  // The standing as the menu (and the results screen) shows it: "None", "Dead Last",
  // "Bottom 1%" without a score.
  struct Standing {
    std::string score, rank, percentile;
  };
  static Standing StandingText(const PlayerLeaderboardData& info, bool timed);

 protected:
  void OnDisable() override;

 private:
  void DropListeners();
};

}  // namespace handhold
