// ChallengeResultsScreen: the player's result on the previous version of the current mode's board
// (yesterday's climb): the score, the rank and the percentile, read the same way as the mode
// menu's standing. Offline there is no board to ask, and the screen says so instead of loading.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "online/client/player_leaderboard_data.h"
#include "ui/ui_widget.h"

namespace engine {
class AudioClip;
class UiText;
}  // namespace engine

namespace handhold {

class ChallengeResultsScreen : public UiWidget {
 public:
  engine::Ref<engine::UiText> headingText;
  engine::Ref<engine::UiText> scoreText;
  // The word before the score: "Climbed:" for the endless climb, "Time:" for the timed one.
  engine::Ref<engine::UiText> scoreFirstWordText;
  engine::Ref<engine::UiText> rankText;
  engine::Ref<engine::UiText> percentileText;
  engine::Ref<engine::SceneObject> loadingPanel;
  // Shown instead of the loading panel while there is no connection.
  engine::Ref<engine::SceneObject> offlinePanel;
  std::shared_ptr<engine::AudioClip> menuOpenSound;

  void Initialise() override;
  void LoadQuickLBInfo();
  void QuickLBInfoLoaded(PlayerLeaderboardData LBinfo);

 protected:
  void OnDisable() override;
};

}  // namespace handhold
