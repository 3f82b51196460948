/*
 * Pages through the current mode's online board and shows it in a fixed set of rows. Each button
 * handler changes the paging state and calls RefreshLeaderboard, which subscribes if needed and
 * sends the request; the answer arrives at LeaderboardLoaded, which corrects that state and fills
 * the rows. Button handlers refuse to act while the backend is processing, so the state they
 * change belongs to one request at a time. Hiding or disabling the screen ends the subscription.
 */
#include "screens/leaderboard_menu.h"

#include <algorithm>

#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "online/client/playfab_manager.h"
#include "screens/leaderboard_listing.h"

namespace handhold {

void LeaderboardMenu::Awake() {
  UiWidget::Awake();
  // The section callback can be run after the menu is gone, so it looks the menu up through a Ref
  // and reports an empty object in that case.
  GetEngine().System<engine::RunSummary>().SetSection(
      "leaderboard", [self = engine::Ref<LeaderboardMenu>(this)] {
        nlohmann::json out = nlohmann::json::object();
        const LeaderboardMenu* menu = self.Get();
        if (menu == nullptr) return out;
        out["tab"] = menu->showingPreviousLeaderboard ? "previous" : "current";
        out["firstPosition"] = menu->currentStartPos;
        out["reachedBottom"] = menu->reachedBottom;
        out["aroundPlayer"] = menu->showingPlayerLeaderboard;
        out["loading"] = menu->Loading();
        out["version"] = menu->mostRecentLeaderboardVersion;
        nlohmann::json rows = nlohmann::json::array();
        for (const ShownRow& row : menu->ShownRows()) {
          rows.push_back({{"position", row.position},
                          {"name", row.name},
                          {"score", row.score},
                          {"player", row.player}});
        }
        out["rows"] = rows;
        return out;
      });
}

bool LeaderboardMenu::BackendBusy() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  return backend != nullptr && backend->isProcessing();
}

std::string LeaderboardMenu::Statistic() {
  Main* main = Main::instance.Get();
  const GameMode mode = main != nullptr ? main->currentGameMode : GameMode::Infinite;
  // The tutorial has no board, so its statistic name is empty.
  if (mode == GameMode::Tutorial) return "";
  return PlayfabManager::GetLeaderboardName(mode);
}

void LeaderboardMenu::TintTabs() {
  if (engine::UiImage* current = currentTabPanelImage.Get()) {
    current->color = showingPreviousLeaderboard ? nonSelectedTabColour : SelectedTabColour;
  }
  if (engine::UiImage* previous = previousTabPanelImage.Get()) {
    previous->color = showingPreviousLeaderboard ? SelectedTabColour : nonSelectedTabColour;
  }
}

void LeaderboardMenu::Initialise() {
  // -1 means no version has been learnt yet; the first page to arrive replaces it.
  mostRecentLeaderboardVersion = -1;
  currentStartPos = 0;
  showingPlayerLeaderboard = false;
  showingPreviousLeaderboard = false;
  TintTabs();
  RefreshLeaderboard(false, false);
  Main* main = Main::instance.Get();
  if (engine::UiText* title = ModeTitleText.Get(); title != nullptr && main != nullptr) {
    // In any other mode the title keeps the text it already has.
    if (main->currentGameMode == GameMode::FixedHeight) title->SetText("TIMED CLIMB");
    if (main->currentGameMode == GameMode::Infinite) title->SetText("INFINITE CLIMB");
  }
}

void LeaderboardMenu::Hide(bool hideInstantly, bool destroyWhenHidden) {
  StopListening();
  UiWidget::Hide(hideInstantly, destroyWhenHidden);
}

void LeaderboardMenu::OnDisable() {
  StopListening();
}

void LeaderboardMenu::Listen() {
  // RefreshLeaderboard calls this for each request; without this check a second subscription would
  // fill the rows twice per answer.
  if (pageListener_ != 0) return;
  PlayfabManager* backend = PlayfabManager::instance.Get();
  if (backend == nullptr) return;
  pageListener_ = backend->PlayfabLeaderboardResponse.Subscribe(
      *this, [this](const std::vector<LeaderboardEntry>& entries, int version) {
        LeaderboardLoaded(entries, version);
      });
}

void LeaderboardMenu::StopListening() {
  if (pageListener_ == 0) return;
  if (PlayfabManager* backend = PlayfabManager::instance.Get()) {
    backend->PlayfabLeaderboardResponse.Unsubscribe(pageListener_);
  }
  // Cleared even when the backend is gone, so that a later Listen can subscribe afresh.
  pageListener_ = 0;
}

void LeaderboardMenu::SetLoading(bool loading) {
  if (engine::SceneObject* panel = loadingPanel.Get()) panel->SetActive(loading);
}

bool LeaderboardMenu::Loading() const {
  const engine::SceneObject* panel = loadingPanel.Get();
  return panel != nullptr && panel->ActiveSelf();
}

void LeaderboardMenu::ShowEmptyLine(bool show) {
  if (engine::UiText* line = emptyBoardText.Get()) line->SetText(show ? kEmptyBoardText : "");
}

// Listens before asking, so an answer cannot arrive unheard. Also remembers in
// fetchedAroundPlayer_ which kind of page was asked for, because the answer does not carry that
// and LeaderboardLoaded treats the two kinds differently.
void LeaderboardMenu::RefreshLeaderboard(bool getPlayerLB, bool getPreviousVersion) {
  SetLoading(true);
  Listen();
  fetchedAroundPlayer_ = getPlayerLB;
  if (PlayfabManager* backend = PlayfabManager::instance.Get()) {
    // With 7 as the newest version seen, the previous tab asks for 6. While no version is known,
    // -1 - 1 gives -2, which the clamp below turns into 0.
    const int version = getPreviousVersion ? mostRecentLeaderboardVersion - 1 : 0;
    backend->GetLeaderboard(getPlayerLB, Statistic(), currentStartPos, entriesShownAtOnce + 1,
                            std::max(0, version));
  }
}

void LeaderboardMenu::LeaderboardLoaded(const std::vector<LeaderboardEntry>& leaderboardData,
                                        int version) {
  // Keeps the highest version seen. Loading previous version 6 must not lower a stored 7, or the
  // next request for the previous board would ask for 5.
  if (mostRecentLeaderboardVersion == -1 || mostRecentLeaderboardVersion < version) {
    mostRecentLeaderboardVersion = version;
  }
  playerVisible = false;
  cachedLeaderboardData = leaderboardData;
  const int count = static_cast<int>(leaderboardData.size());
  const int rows = static_cast<int>(leaderboardListings.size());
  // The request asked for one entry more than a page: with six shown at once, 7 entries mean
  // another page follows, and 6 or fewer mean this is the last.
  reachedBottom = entriesShownAtOnce >= count;
  SetLoading(false);
  // Switching tabs keeps the start position, so a shorter board can be asked for a start beyond
  // its end. The kept start lets ScrollUp step back from there.
  if (count == 0) {
    // A board nobody has played, or a start past its end: nothing to read, the start stays.
    for (auto& listing : leaderboardListings) {
      if (LeaderboardListing* row = listing.Get()) row->DisplayNothing();
    }
    reachedBottom = true;
    ShowEmptyLine(!fetchedAroundPlayer_);
    if (fetchedAroundPlayer_ && !leaderboardListings.empty()) {
      if (LeaderboardListing* first = leaderboardListings.front().Get()) first->DisplayUnplayed();
    }
    return;
  }
  ShowEmptyLine(false);
  // The answer decides the start: a page around the player begins wherever the backend placed it,
  // and later scrolling counts from that position.
  currentStartPos = leaderboardData.front().position;

  PlayfabManager* backend = PlayfabManager::instance.Get();
  const std::string playerId = backend != nullptr ? backend->yourPlayfabID : std::string();
  // An unknown own id must not match entries whose id is empty, and a value of 0 counts as not
  // having played.
  auto isPlayer = [&](const LeaderboardEntry& entry) {
    return !playerId.empty() && entry.playerId == playerId && entry.statValue != 0;
  };

  int shift = 0;
  // A player returned just past the last row is shown on the last row instead.
  if (fetchedAroundPlayer_ && count > rows &&
      isPlayer(leaderboardData[static_cast<size_t>(rows)])) {
    // With six rows and positions 10 to 16 returned, a player at 16 would fall off the page.
    // Shifting by one shows 11 to 16, and the start becomes 11 to match the first visible row.
    shift = 1;
    reachedBottom = true;
    currentStartPos = leaderboardData[1].position;
  }
  for (int i = 0; i < rows; ++i) {
    LeaderboardListing* row = leaderboardListings[static_cast<size_t>(i)].Get();
    if (row == nullptr) continue;
    const int index = i + shift;
    // A short page leaves rows over; they are blanked so that nothing from the page before stays
    // visible.
    if (index >= count) {
      row->DisplayNothing();
      continue;
    }
    const LeaderboardEntry& entry = leaderboardData[static_cast<size_t>(index)];
    row->DisplayData(entry);
    if (isPlayer(entry)) {
      playerVisible = true;
      row->HighlightPlayer();
    }
  }
  // The entries around a player without a score would be other people's, so the rows just filled
  // are cleared and the first one carries the no-score line.
  if (fetchedAroundPlayer_ && !playerVisible) {
    // The player has no score on this version of the board.
    for (auto& listing : leaderboardListings) {
      if (LeaderboardListing* row = listing.Get()) row->DisplayNothing();
    }
    reachedBottom = true;
    if (!leaderboardListings.empty()) {
      if (LeaderboardListing* first = leaderboardListings.front().Get()) first->DisplayUnplayed();
    }
  }
}

void LeaderboardMenu::ScrollDown() {
  // The busy check comes before the start moves; otherwise quick presses would advance the
  // position past pages that were never shown.
  if (BackendBusy() || reachedBottom) return;
  showingPlayerLeaderboard = false;
  currentStartPos += entriesShownAtOnce;
  RefreshLeaderboard(false, showingPreviousLeaderboard);
}

void LeaderboardMenu::ScrollUp() {
  if (BackendBusy() || currentStartPos == 0) return;
  showingPlayerLeaderboard = false;
  // A page around the player can start anywhere, so a step up from 4 stops at 0, not at -2.
  currentStartPos = std::max(0, currentStartPos - entriesShownAtOnce);
  RefreshLeaderboard(false, showingPreviousLeaderboard);
}

void LeaderboardMenu::ScrollToTop() {
  // Being at position 0 is not enough to skip the request: a page around the player may start
  // there too, and this leaves that mode.
  if (BackendBusy() || (currentStartPos == 0 && !showingPlayerLeaderboard)) return;
  showingPlayerLeaderboard = false;
  currentStartPos = 0;
  RefreshLeaderboard(false, showingPreviousLeaderboard);
}

void LeaderboardMenu::ScrollToYou() {
  // The mode flag matters for a player without a score, who never becomes visible: without it each
  // press would fetch the same page again.
  if (BackendBusy() || playerVisible || showingPlayerLeaderboard) return;
  showingPlayerLeaderboard = true;
  RefreshLeaderboard(true, showingPreviousLeaderboard);
}

void LeaderboardMenu::SwitchToPreviousLeaderboard() {
  if (BackendBusy() || showingPreviousLeaderboard) return;
  showingPreviousLeaderboard = true;
  TintTabs();
  // The page kind carries over between tabs, so a player looking at their own surroundings sees
  // them on the other version as well.
  RefreshLeaderboard(showingPlayerLeaderboard, true);
}

void LeaderboardMenu::SwitchToCurrentLeaderboard() {
  if (BackendBusy() || !showingPreviousLeaderboard) return;
  showingPreviousLeaderboard = false;
  TintTabs();
  RefreshLeaderboard(showingPlayerLeaderboard, false);
}

std::vector<LeaderboardMenu::ShownRow> LeaderboardMenu::ShownRows() const {
  std::vector<ShownRow> rows;
  for (const auto& listing : leaderboardListings) {
    const LeaderboardListing* row = listing.Get();
    if (row == nullptr) continue;
    auto textOf = [](const engine::Ref<engine::UiText>& label) {
      const engine::UiText* t = label.Get();
      return t != nullptr ? t->text : std::string();
    };
    // DisplayNothing clears the id but not showingPlayer, so both are needed to tell the player's
    // row from a blank one that was highlighted earlier.
    rows.push_back({textOf(row->positionText), textOf(row->nameText), textOf(row->scoreText),
                    row->showingPlayer && !row->playerID.empty()});
  }
  return rows;
}

}  // namespace handhold
