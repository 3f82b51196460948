#include "screens/leaderboard_menu.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menu_fixture.h"
#include "screens/leaderboard_listing.h"

namespace handhold::test {
namespace {

// Entries from board position `start` (0-based), one per name; the player is "PLAYER1".
std::vector<LeaderboardEntry> Page(int start, std::vector<std::string> ids, int score = -1000) {
  std::vector<LeaderboardEntry> page;
  for (const std::string& id : ids) {
    page.push_back({"Name " + id, id, start++, score});
  }
  return page;
}

std::vector<LeaderboardEntry> Numbered(int start, int count) {
  std::vector<std::string> ids;
  for (int i = 0; i < count; ++i) ids.push_back("P" + std::to_string(start + i));
  return Page(start, ids);
}

class Leaderboard : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Start();
    Settle();
    ASSERT_TRUE(Backend().isLoggedIn);
    // The pages are the test's: requests go nowhere, and the busy count is the test's too.
    BackendConnection::Of(t.GetEngine()).Use(nullptr);
    Manager()->ShowUI(UiWidgetType::Leaderboard);
    t.Step(30);
    menu = Screen<LeaderboardMenu>(UiWidgetType::Leaderboard);
    ASSERT_NE(menu, nullptr);
  }
  void Deliver(const std::vector<LeaderboardEntry>& page, int version = 3) {
    Backend().PlayfabLeaderboardResponse.Raise(page, version);
  }
  std::vector<std::string> Positions() {
    std::vector<std::string> out;
    for (const auto& row : menu->ShownRows()) out.push_back(row.position);
    return out;
  }

  LeaderboardMenu* menu = nullptr;
};

TEST_F(Leaderboard, PagingFollowsTheRules) {
  // Seven entries for six rows: 1 to 6 shown, more below.
  Deliver(Numbered(0, 7));
  EXPECT_EQ(Positions(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_FALSE(menu->reachedBottom);
  EXPECT_FALSE(menu->Loading());

  menu->ScrollDown();
  EXPECT_EQ(menu->currentStartPos, 6);
  EXPECT_TRUE(menu->Loading());
  Deliver(Numbered(6, 3));
  EXPECT_EQ(Positions(), (std::vector<std::string>{"7", "8", "9", "", "", ""}));
  EXPECT_TRUE(menu->reachedBottom);
  menu->ScrollDown();  // at the bottom: refused
  EXPECT_FALSE(menu->Loading());

  menu->currentStartPos = 4;
  menu->ScrollUp();
  EXPECT_EQ(menu->currentStartPos, 0);
  Deliver(Numbered(0, 7));
  menu->ScrollUp();  // at the top: refused
  EXPECT_FALSE(menu->Loading());
  menu->ScrollToTop();
  EXPECT_FALSE(menu->Loading());

  // Every action waits while the backend is busy.
  Backend().currentlyProcessingRequests = 1;
  menu->ScrollDown();
  menu->SwitchToPreviousLeaderboard();
  EXPECT_FALSE(menu->Loading());
  EXPECT_FALSE(menu->showingPreviousLeaderboard);
  Backend().currentlyProcessingRequests = 0;
}

TEST_F(Leaderboard, AroundThePlayerTheirRowIsFoundByIdAndHighlighted) {
  // The player is the seventh of seven: rows show 2 to 7, the player on the last.
  std::vector<LeaderboardEntry> page = Numbered(10, 6);
  page.push_back({"Summit Sam", "PLAYER1", 16, -2000});
  menu->ScrollToYou();
  Deliver(page);
  EXPECT_EQ(Positions(), (std::vector<std::string>{"12", "13", "14", "15", "16", "17"}));
  EXPECT_TRUE(menu->ShownRows().back().player);
  EXPECT_TRUE(menu->playerVisible);
  EXPECT_TRUE(menu->reachedBottom);
  EXPECT_EQ(menu->currentStartPos, 11);

  // Another player with the same display name is not the player.
  std::vector<LeaderboardEntry> lookalike = Numbered(0, 3);
  lookalike[1].displayName = "Summit Sam";
  menu->ScrollToTop();
  Deliver(lookalike);
  for (const auto& row : menu->ShownRows()) EXPECT_FALSE(row.player) << row.name;
  EXPECT_FALSE(menu->playerVisible);
}

TEST_F(Leaderboard, AroundAPlayerWithoutAScoreTheFirstRowSaysSo) {
  menu->ScrollToYou();
  Deliver(Numbered(0, 4));
  const auto rows = menu->ShownRows();
  EXPECT_EQ(rows[0].name, LeaderboardListing::kUnplayedText);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].name, "");
  EXPECT_TRUE(menu->reachedBottom);
}

// An empty page (nobody played yesterday, a fresh board, a start past the end) clears the rows,
// keeps the start, hides the loading panel and shows the empty-board line.
TEST_F(Leaderboard, AnEmptyPageShowsTheEmptyBoardLine) {
  Deliver(Numbered(0, 7));
  menu->ScrollDown();
  Deliver({});
  EXPECT_EQ(menu->currentStartPos, 6);
  EXPECT_FALSE(menu->Loading());
  EXPECT_TRUE(menu->reachedBottom);
  EXPECT_EQ(Positions(), (std::vector<std::string>(6, "")));
  EXPECT_EQ(menu->emptyBoardText.Get()->text, LeaderboardMenu::kEmptyBoardText);
  // A page with entries takes the line away.
  menu->ScrollToTop();
  Deliver(Numbered(0, 2));
  EXPECT_EQ(menu->emptyBoardText.Get()->text, "");
  EXPECT_EQ(Positions(), (std::vector<std::string>{"1", "2", "", "", "", ""}));
}

// A page that failed leaves no second handler behind, and a hidden screen hears no pages.
TEST_F(Leaderboard, OneSubscriptionWhileShownNoneOnceHidden) {
  const size_t before = Backend().PlayfabLeaderboardResponse.ListenerCount();
  // A page that never came, then the same request again.
  menu->RefreshLeaderboard();
  menu->RefreshLeaderboard();
  EXPECT_EQ(Backend().PlayfabLeaderboardResponse.ListenerCount(), before);
  Deliver(Numbered(0, 7));
  EXPECT_EQ(Positions()[0], "1");
  menu->GenericBackButton();
  t.Step(30);
  EXPECT_FALSE(Showing(UiWidgetType::Leaderboard));
  EXPECT_EQ(Backend().PlayfabLeaderboardResponse.ListenerCount(), before - 1);
  Deliver(Numbered(40, 2));
  EXPECT_EQ(Positions()[0], "1");
}

TEST_F(Leaderboard, ThePreviousTabAsksForOneBelowTheHighestVersionSeen) {
  Deliver(Numbered(0, 3), 5);
  EXPECT_EQ(menu->mostRecentLeaderboardVersion, 5);
  menu->SwitchToPreviousLeaderboard();
  EXPECT_TRUE(menu->showingPreviousLeaderboard);
  EXPECT_EQ(menu->previousTabPanelImage.Get()->color, menu->SelectedTabColour);
  EXPECT_EQ(menu->currentTabPanelImage.Get()->color, menu->nonSelectedTabColour);
  Deliver(Numbered(0, 2), 4);
  EXPECT_EQ(menu->mostRecentLeaderboardVersion, 5);
  menu->SwitchToCurrentLeaderboard();
  EXPECT_FALSE(menu->showingPreviousLeaderboard);
  EXPECT_EQ(menu->currentTabPanelImage.Get()->color, menu->SelectedTabColour);
}

TEST(LeaderboardListingScore, ScoresShowAsTheirMagnitudeInTenths) {
  struct Case {
    int value;
    bool divide;
    const char* shown;
  };
  for (const Case& c : {Case{-1234, true, "123.4"}, Case{5, true, "0.5"}, Case{0, true, "0.0"},
                        Case{12345678, true, "1,234,567.8"}, Case{-1234, false, "1,234"}}) {
    EXPECT_EQ(LeaderboardListing::ScoreText(c.value, c.divide), c.shown) << c.value;
  }
}

}  // namespace
}  // namespace handhold::test
