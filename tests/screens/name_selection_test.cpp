/*
 * Drives the name chooser against a scripted backend. The script decides how login and the name
 * request are answered, the test selects a button and confirms it, and Settle waits for the answer
 * to reach the screens. The checks then cover the requests sent, the name held by the backend
 * manager and by the save, and whether the chooser is still up. Script settings that affect login
 * must be made before Start, because the game logs in at launch.
 */
#include "screens/name_selection_ui.h"

#include <gtest/gtest.h>

#include "backend/protocol/error_code.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menu_fixture.h"

namespace handhold::test {
namespace {

class NameChooser : public MenuFixture {
 protected:
  NameSelectionUI& Chooser() {
    NameSelectionUI* chooser = Screen<NameSelectionUI>(UiWidgetType::PlayfabNameChooser);
    EXPECT_NE(chooser, nullptr);
    return *chooser;
  }
  // For the cases where the chooser does not come up by itself; the 30 ticks give it half a second
  // to arrive.
  void OpenChooser() {
    Manager()->ShowUI(UiWidgetType::PlayfabNameChooser);
    t.Step(30);
  }
};

TEST_F(NameChooser, OnlineWithoutANameTheChooserComesFirstAndItsPickReachesBackendAndSave) {
  script->displayName = std::nullopt;
  Start();
  Settle();
  ASSERT_TRUE(Backend().isLoggedIn);
  EXPECT_TRUE(Showing(UiWidgetType::PlayfabNameChooser));
  EXPECT_FALSE(Showing(UiWidgetType::MainMenu));
  NameSelectionUI& chooser = Chooser();
  EXPECT_TRUE(chooser.initialSetting);
  chooser.Select(2);
  // Copied before confirming, so the later comparisons do not depend on what the buttons show
  // afterwards.
  const std::string picked = chooser.NameShown(2);
  chooser.SetName();
  Settle();
  EXPECT_EQ(script->Sent("name"), 1);
  EXPECT_EQ(Backend().yourPlayfabDisplayName, picked);
  EXPECT_EQ(main->getPlayerData().playerName, picked);
  EXPECT_TRUE(Showing(UiWidgetType::MainMenu));
  EXPECT_FALSE(Showing(UiWidgetType::PlayfabNameChooser));
}

TEST_F(NameChooser, APlayerWithANameKeepsItOnTheFirstButtonAndConfirmingItSkipsTheBackend) {
  Start();
  Settle();
  OpenChooser();
  NameSelectionUI& chooser = Chooser();
  EXPECT_FALSE(chooser.initialSetting);
  EXPECT_EQ(chooser.NameShown(0), "Summit Sam");
  EXPECT_EQ(chooser.selectedChoice, 0);
  const std::string second = chooser.NameShown(1);
  // Drawing more names must leave the first button alone, since it holds the player's present
  // name.
  chooser.GetMoreNames();
  EXPECT_EQ(chooser.NameShown(0), "Summit Sam");
  chooser.SetName();
  Settle();
  // The selected name is the one the player already has, so the chooser closes without sending
  // anything.
  EXPECT_EQ(script->Sent("name"), 0);
  EXPECT_EQ(main->getPlayerData().playerName, "Summit Sam");
  EXPECT_FALSE(Showing(UiWidgetType::PlayfabNameChooser));
}

// A refused name leaves the chooser open with the reason and fresh names; no network-error
// pop-up, no scene reload.
struct Refusal {
  int code;
  const char* line;
};

class RefusedName : public NameChooser, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedName, SaysSoAndOffersFreshNames) {
  script->displayName = std::nullopt;
  // Only the name request is set to fail; login still succeeds, which is what brings the chooser
  // up.
  script->Fail("name", GetParam().code);
  Start();
  Settle();
  NameSelectionUI& chooser = Chooser();
  chooser.Select(1);
  const std::string refused = chooser.NameShown(1);
  // Counted after the menu has settled, so any later rise means that the scene was loaded again.
  const int scenesBefore = sceneBuilds[Main::kMainMenuScene];
  chooser.SetName();
  // The extra two seconds give an unwanted error pop-up or scene reload time to appear.
  Settle(120);
  EXPECT_TRUE(Showing(UiWidgetType::PlayfabNameChooser));
  EXPECT_EQ(chooser.statusText.Get()->text, GetParam().line);
  EXPECT_EQ(chooser.selectedChoice, 0);
  for (int id = 0; id < 4; ++id) EXPECT_NE(chooser.NameShown(id), refused);
  EXPECT_FALSE(Backend().yourPlayfabDisplayName.has_value());
  EXPECT_TRUE(Backend().isLoggedIn);
  auto* messages = dynamic_cast<SimpleMessageSystem*>(Main::messageSystem.Get());
  ASSERT_NE(messages, nullptr);
  EXPECT_FALSE(messages->currentlyShowingError);
  EXPECT_FALSE(messages->HasQueued(true));
  EXPECT_EQ(sceneBuilds[Main::kMainMenuScene], scenesBefore);
  // A second pick that the backend takes closes the chooser.
  script->Succeed("name");
  // No Select is needed first: the refusal put the selection back on button 0, which now holds a
  // fresh name.
  chooser.SetName();
  Settle();
  EXPECT_FALSE(Showing(UiWidgetType::PlayfabNameChooser));
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusedName,
                         ::testing::Values(Refusal{2001, NameSelectionUI::kTakenText},
                                           Refusal{2002, NameSelectionUI::kNotAllowedText}));

// A stored score raises the shared success event: it must not close the chooser while its own
// name is still on the way.
TEST_F(NameChooser, ASuccessOfAnotherRequestDoesNotCloseTheChooser) {
  script->displayName = std::nullopt;
  Start();
  Settle();
  NameSelectionUI& chooser = Chooser();
  // Not followed by Settle, so the chooser's own request is still unanswered when the shared event
  // is raised by hand below.
  chooser.SetName();
  ASSERT_TRUE(chooser.waitingForAnswer);
  Backend().GenericPlayfabSuccess.Raise();
  EXPECT_TRUE(chooser.waitingForAnswer);
  EXPECT_TRUE(chooser.isShowing());
  // The save keeps its old name until the chooser's own answer arrives, which the Settle below
  // brings in.
  EXPECT_EQ(main->getPlayerData().playerName, "Unnamed Climber");
  Settle();
  EXPECT_FALSE(Showing(UiWidgetType::PlayfabNameChooser));
}

TEST_F(NameChooser, OfflineConfirmingANewNameDoesNothing) {
  script->Fail("login", 503);
  Start();
  Settle();
  ASSERT_FALSE(Backend().isLoggedIn);
  OpenChooser();
  NameSelectionUI& chooser = Chooser();
  chooser.Select(3);
  chooser.SetName();
  Settle();
  EXPECT_EQ(script->Sent("name"), 0);
  EXPECT_TRUE(Showing(UiWidgetType::PlayfabNameChooser));
}

}  // namespace
}  // namespace handhold::test
