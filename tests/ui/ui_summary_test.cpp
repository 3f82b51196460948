// The run summary's "ui" section: what a script's author checks after pressing through screens.
#include "ui/ui_summary.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/run_summary.h"
#include "screens_fixture.h"

namespace handhold {
namespace {

using UiSummaryTest = test::ScreensFixture;

// Sets up a replaced screen, a current one, an open confirmation and a queued message, then
// compares the collected section with what a player would see.
TEST_F(UiSummaryTest, ReportsScreensPopupsPausesAndTheLabelsOnScreen) {
  Manager()->ShowUI(UiWidgetType::MainMenu);
  t.Step(20);
  Manager()->ShowUI(UiWidgetType::Credits);
  t.Step(20);
  Messages().ShowConfirmation({}, {}, "Buy the hat?", "It costs 40 coins.", "BUY", "NO", true);
  Messages().ShowMessage("Later", "queued", false);
  // 15 ticks are enough for the confirmation to open; the message has to wait behind it.
  t.Step(15);

  const nlohmann::json ui = t.GetEngine().System<engine::RunSummary>().Collect()["ui"];
  EXPECT_EQ(ui["scene"], Main::kMainMenuScene);
  EXPECT_EQ(ui["currentWidget"], "Credits");
  EXPECT_EQ(ui["history"], nlohmann::json({"MainMenu", "Credits"}));
  EXPECT_EQ(ui["widgetsShown"], nlohmann::json({"Credits"}));
  ASSERT_EQ(ui["popups"]["up"].size(), 1u);
  EXPECT_EQ(ui["popups"]["up"][0]["kind"], "confirmation");
  EXPECT_EQ(ui["popups"]["up"][0]["heading"], "Buy the hat?");
  EXPECT_EQ(ui["popups"]["up"][0]["buttons"], nlohmann::json({"BUY", "NO"}));
  EXPECT_EQ(ui["popups"]["queued"][0]["body"], "queued");
  // Only the confirmation pauses: the queued message was asked for without a pause.
  EXPECT_EQ(ui["pause"]["pauseCount"], 1);
  EXPECT_EQ(ui["timeScale"], 0);
  // This is the manager's own darkener. The veil behind a pop-up is a separate one and does not
  // count here.
  EXPECT_EQ(ui["darkener"]["showing"], false);
  // Labels come from the screen underneath as well as from the pop-up over it.
  for (const char* label : {"Credits", "Buy the hat?", "It costs 40 coins.", "BUY", "NO"}) {
    EXPECT_NE(std::find(ui["labels"].begin(), ui["labels"].end(), label), ui["labels"].end())
        << label;
  }
  EXPECT_EQ(std::find(ui["labels"].begin(), ui["labels"].end(), "MainMenu"), ui["labels"].end())
      << "a screen put away shows no labels";

  // A part is given as a function, and its result appears under its name in what Describe returns.
  UiSummary::Of(t.GetEngine()).SetPart("hud", [] { return nlohmann::json{{"coins", 3}}; });
  EXPECT_EQ(UiSummary::Of(t.GetEngine()).Describe()["hud"]["coins"], 3);
}

}  // namespace
}  // namespace handhold
