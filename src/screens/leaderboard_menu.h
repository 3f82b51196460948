// LeaderboardMenu: the current mode's online board a page at a time: six rows, paging up and
// down, a jump to the top and one to the page around the player, and tabs for the board's current
// and previous version. Each request asks for one entry more than a page, to learn whether more
// follow. The screen holds one subscription to the backend's pages while it is shown, and fills
// rows only from the entries a page actually holds; an empty page shows the empty-board line.
// The player's row is found by player id, never by display name, which two players may share.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "online/client/player_leaderboard_data.h"
#include "ui/ui_widget.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

class LeaderboardListing;

class LeaderboardMenu : public UiWidget {
 public:
  static constexpr const char* kEmptyBoardText = "Nobody has climbed this board yet";

  // Tints of the tab buttons' pictures: the selected one in its own colour, the other dimmed.
  engine::Color nonSelectedTabColour{0.55f, 0.59f, 0.64f, 1};
  engine::Color SelectedTabColour{1, 1, 1, 1};
  engine::Ref<engine::UiImage> currentTabPanelImage;
  engine::Ref<engine::UiImage> previousTabPanelImage;
  engine::Ref<engine::SceneObject> loadingPanel;
  engine::Ref<engine::UiText> ModeTitleText;
  // The line shown over the rows when a page holds no entries.
  engine::Ref<engine::UiText> emptyBoardText;
  std::vector<engine::Ref<LeaderboardListing>> leaderboardListings;
  std::vector<LeaderboardEntry> cachedLeaderboardData;
  int currentStartPos = 0;
  int entriesShownAtOnce = 6;
  bool reachedBottom = false;
  bool playerVisible = false;
  bool showingPlayerLeaderboard = false;
  bool showingPreviousLeaderboard = false;
  int mostRecentLeaderboardVersion = -1;

  void Initialise() override;
  void Hide(bool hideInstantly, bool destroyWhenHidden) override;
  void RefreshLeaderboard(bool getPlayerLB = false, bool getPreviousVersion = false);
  void LeaderboardLoaded(const std::vector<LeaderboardEntry>& leaderboardData, int version);

  void SwitchToPreviousLeaderboard();
  void SwitchToCurrentLeaderboard();
  void ScrollToTop();
  void ScrollToYou();
  void ScrollUp();
  void ScrollDown();

  // A page is on its way.
  bool Loading() const;
  // The rows as shown, top to bottom: position, name, score and whether it is the player's.
  struct ShownRow {
    std::string position, name, score;
    bool player = false;
  };
  std::vector<ShownRow> ShownRows() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  static bool BackendBusy();
  static std::string Statistic();
  void TintTabs();
  void Listen();
  void StopListening();
  void SetLoading(bool loading);
  void ShowEmptyLine(bool show);

  engine::SubscriptionId pageListener_ = 0;
  bool fetchedAroundPlayer_ = false;
};

}  // namespace handhold
