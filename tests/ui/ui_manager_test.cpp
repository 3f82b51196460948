// The widget manager: creation on first use, the history and the back action, the idle test that
// drops requests during a transition, the options screen's save, screens from templates outside
// the type table, and the clearing at a scene change.
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "screens_fixture.h"
#include "ui/pause_darkener.h"

namespace handhold {
namespace {

// Exercises the manager through its public requests and checks three things after each: which
// screens are up, what the history holds and what was logged. A transition keeps the manager busy,
// so most tests go through Open, which waits until the next request will be accepted. Instant
// shows need no wait. Back steps depend on the history, where the newest entry is the current
// screen and the one before it is the target.
class UiManagerTest : public test::ScreensFixture {
 protected:
  // Shows a type and lets its transition (and the hide of the one before) finish.
  void Open(UiWidgetType type) {
    Manager()->ShowUI(type);
    // A transition takes 0.3 s, or 18 ticks. With a shorter wait the manager would still be busy
    // and drop the test's next request.
    t.Step(20);
  }
  // A screen on its way out is still active but no longer showing, so both are asked. A type that
  // was never shown has no widget and counts as not up.
  bool Up(UiWidgetType type) {
    UiWidget* widget = Widget(type);
    return widget != nullptr && widget->GetObject().ActiveSelf() && widget->isShowing();
  }
  // A reference to the manager's own list, so each check sees its current contents.
  std::vector<UiWidgetType>& History() { return Manager()->widgetHistory; }
};

TEST_F(UiManagerTest, ShowByTypeCreatesOnFirstUseAndReplacesThePreviousScreen) {
  // Asking for a screen does not create it; only showing it does.
  EXPECT_EQ(Manager()->GetUIRef(UiWidgetType::MainMenu), nullptr);
  Open(UiWidgetType::MainMenu);
  engine::SceneObject* menu = Manager()->GetUIRef(UiWidgetType::MainMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Parent(), &Manager()->GetObject()) << "screens hang under the manager";
  EXPECT_TRUE(t.Log().Contains("Show ui: MainMenu"));
  EXPECT_TRUE(t.Log().Contains("Showing ui: MainMenu"));

  Open(UiWidgetType::Options);
  EXPECT_TRUE(Up(UiWidgetType::Options));
  EXPECT_FALSE(Up(UiWidgetType::MainMenu)) << "replaced";
  Open(UiWidgetType::MainMenu);
  // The same address means the replaced screen was kept while hidden and shown again.
  EXPECT_EQ(Manager()->GetUIRef(UiWidgetType::MainMenu), menu) << "reused, not made again";
  EXPECT_EQ(History(),
            (std::vector{UiWidgetType::MainMenu, UiWidgetType::Options, UiWidgetType::MainMenu}));
}

TEST_F(UiManagerTest, RequestsDuringATransitionAreDroppedUnlessIdleIsIgnored) {
  Manager()->ShowUI(UiWidgetType::MainMenu);
  // 5 of 18 ticks, so the menu is still moving in.
  t.Step(5);
  ASSERT_FALSE(Manager()->UiInIdleState());
  Manager()->ShowUI(UiWidgetType::Options);
  // The request is dropped before anything is created, so the slot is still empty.
  EXPECT_EQ(Manager()->GetUIRef(UiWidgetType::Options), nullptr);
  Manager()->HideUI(UiWidgetType::MainMenu);
  EXPECT_TRUE(Widget(UiWidgetType::MainMenu)->isShowing());
  bool nothing = false;
  Manager()->ReturnToPreviousWidget(*Manager()->GetUIRef(UiWidgetType::MainMenu), nothing);
  EXPECT_EQ(History().size(), 1u);

  Manager()->ShowUI(UiWidgetType::Options, false, true, true);
  EXPECT_NE(Manager()->GetUIRef(UiWidgetType::Options), nullptr) << "ignoreIdleState goes through";
}

TEST_F(UiManagerTest, HistoryTakesEachTypeOnceInARowAndKeepsTheNewestFifty) {
  Open(UiWidgetType::MainMenu);
  Open(UiWidgetType::MainMenu);
  EXPECT_EQ(History().size(), 1u);
  Manager()->maxHistoryLength = 50;
  // One entry from the opening plus 25 times 2 makes 51, one over the limit, so MainMenu falls off
  // the front. The shows are instant, which leaves the manager idle and lets the loop run without
  // a tick.
  for (int i = 0; i < 25; ++i) {
    Manager()->ShowUI(UiWidgetType::Options, true);
    Manager()->ShowUI(UiWidgetType::Credits, true);
  }
  ASSERT_EQ(History().size(), 50u) << "51 entries drop the oldest";
  EXPECT_EQ(History().front(), UiWidgetType::Options);
  EXPECT_EQ(History().back(), UiWidgetType::Credits);
}

TEST_F(UiManagerTest, BackReturnsToThePreviousScreenUntilThereIsNone) {
  Open(UiWidgetType::MainMenu);
  Open(UiWidgetType::Leaderboard);
  // Starts as true so the check proves the call writes false when there is a screen to go back to.
  bool nothing = true;
  Manager()->ReturnToPreviousWidget(*Manager()->GetUIRef(UiWidgetType::Leaderboard), nothing);
  EXPECT_FALSE(nothing);
  t.Step(20);
  EXPECT_TRUE(Up(UiWidgetType::MainMenu));
  EXPECT_FALSE(Up(UiWidgetType::Leaderboard));
  // Going back removes the screen being left and does not add the one it returns to a second time.
  EXPECT_EQ(History(), std::vector{UiWidgetType::MainMenu});

  Manager()->ReturnToPreviousWidget(*Manager()->GetUIRef(UiWidgetType::MainMenu), nothing);
  EXPECT_TRUE(nothing);
  EXPECT_TRUE(Up(UiWidgetType::MainMenu)) << "nothing to return to: the screen stays";

  // A widget's own back button goes the same way.
  Open(UiWidgetType::Credits);
  Widget(UiWidgetType::Credits)->GenericBackButton();
  t.Step(20);
  EXPECT_TRUE(Up(UiWidgetType::MainMenu));
}

TEST_F(UiManagerTest, LeavingTheOptionsScreenSavesThePlayerData) {
  Open(UiWidgetType::MainMenu);
  Open(UiWidgetType::Options);
  // Checks compare with this count, so saves logged before this point do not matter.
  const int before = t.Log().Count("saving");
  bool nothing = false;
  Manager()->ReturnToPreviousWidget(*Manager()->GetUIRef(UiWidgetType::Options), nothing);
  t.Step(20);
  EXPECT_EQ(t.Log().Count("saving"), before + 1) << "by back";
  Open(UiWidgetType::Options);
  Manager()->HideUI(UiWidgetType::Options);
  // No tick has passed since HideUI: the save happens within the call, not when the screen has
  // finished moving out.
  EXPECT_EQ(t.Log().Count("saving"), before + 2) << "by HideUI";
  Open(UiWidgetType::Credits);
  Manager()->HideUI(UiWidgetType::Credits);
  EXPECT_EQ(t.Log().Count("saving"), before + 2) << "other screens do not save";
}

TEST_F(UiManagerTest, HideWithoutReshowEmptiesTheHistoryAndHideWithReshowGoesBack) {
  Open(UiWidgetType::MainMenu);
  Open(UiWidgetType::Leaderboard);
  // The last argument asks for the screen before to be shown again, which works like a back step
  // and removes only Leaderboard from the history.
  Manager()->HideUI(UiWidgetType::Leaderboard, false, true);
  t.Step(20);
  EXPECT_TRUE(Up(UiWidgetType::MainMenu));
  EXPECT_EQ(History(), std::vector{UiWidgetType::MainMenu});

  Open(UiWidgetType::Credits);
  // Without that argument the whole history goes, MainMenu included, so the back step below finds
  // nothing to return to.
  Manager()->HideUI(UiWidgetType::Credits);
  t.Step(20);
  EXPECT_TRUE(History().empty());
  EXPECT_FALSE(Up(UiWidgetType::Credits));
  bool nothing = false;
  Manager()->ReturnToPreviousWidget(*Manager()->GetUIRef(UiWidgetType::Credits), nothing);
  EXPECT_TRUE(nothing);

  // GameOver was never shown in this test, so there is nothing to hide and the manager only logs.
  Manager()->HideUI(UiWidgetType::GameOver);
  EXPECT_TRUE(
      t.Log().Contains("UiManager::HideUi is getting called for a UiWidgetType value that "
                       "doen't have a valid refernece :("));
}

TEST_F(UiManagerTest, ATemplateScreenIsDestroyedByItsBackStep) {
  Open(UiWidgetType::MainMenu);
  Open(UiWidgetType::Leaderboard);
  engine::SceneObject* created = nullptr;
  // The same template the Credits type uses, but shown by handle, so the manager treats it as a
  // screen outside the type table.
  const engine::TemplateHandle credits =
      t.GetEngine().Templates().Find(UiWidgetTemplateName(UiWidgetType::Credits));
  Manager()->ShowUI(credits, created);
  ASSERT_NE(created, nullptr);
  t.Step(20);
  EXPECT_FALSE(Up(UiWidgetType::Leaderboard)) << "replaced the newest history entry";
  // Leaderboard is hidden but stays the newest entry, which is how the back step knows what to
  // show again.
  EXPECT_EQ(History().size(), 2u) << "the history is not changed";

  // The reference turns false once the object is destroyed; the raw pointer could not tell.
  engine::Ref<engine::SceneObject> ref(created);
  bool nothing = false;
  Manager()->ReturnToPreviousWidget(*created, nothing);
  t.Step(20);
  EXPECT_FALSE(ref) << "destroyed once hidden";
  EXPECT_TRUE(Up(UiWidgetType::Leaderboard)) << "the newest entry shows again";
  EXPECT_TRUE(Manager()->spawnedNonEnumUiWidgets.empty());

  // Refused while busy: nothing is made.
  Manager()->ShowUI(UiWidgetType::Credits);
  Manager()->ShowUI(credits, created);
  // The variable still held the old address, so null shows that a refused request clears it.
  EXPECT_EQ(created, nullptr);
}

TEST_F(UiManagerTest, ASceneChangeDestroysEveryScreen) {
  Open(UiWidgetType::MainMenu);
  engine::SceneObject* created = nullptr;
  // One screen from the type table and one from a template, because the manager keeps them in
  // separate places and the clearing has to reach both.
  Manager()->ShowUI(t.GetEngine().Templates().Find(UiWidgetTemplateName(UiWidgetType::Credits)),
                    created);
  engine::Ref<engine::SceneObject> menu(Manager()->GetUIRef(UiWidgetType::MainMenu));
  engine::Ref<engine::SceneObject> extra(created);
  Main::ClearAllUI().Raise();
  // The history and the current screen are cleared inside Raise, while the objects are only
  // checked after a tick.
  EXPECT_TRUE(History().empty());
  EXPECT_EQ(Manager()->CurrentUi(), nullptr);
  t.Step();
  EXPECT_FALSE(menu);
  EXPECT_FALSE(extra);
  Open(UiWidgetType::MainMenu);
  EXPECT_TRUE(Up(UiWidgetType::MainMenu)) << "made afresh";

  // Through the root object: the cover closes, the screens go before the next scene loads.
  main->EnterScene(Main::kGameScene);
  ASSERT_TRUE(t.StepUntil([&] { return SceneName() == Main::kGameScene; }, 600));
  t.Step(2);
  // The manager is looked up again after the load instead of being kept from before it.
  ASSERT_NE(Manager(), nullptr);
  EXPECT_TRUE(Manager()->widgetHistory.empty());
}

TEST_F(UiManagerTest, DarkenerFadesOnRealTimeAndTurnsRoundFromWhereItIs) {
  PauseDarkener* darkener = Manager()->pauseDarkener.Get();
  ASSERT_NE(darkener, nullptr);
  Pauses().PauseGame();
  Manager()->ShowPauseDarkener();
  EXPECT_TRUE(darkener->GetObject().ActiveSelf());
  t.Step(10);  // 0.15 s: 0.75 at 5 per second, settled on the next tick
  EXPECT_TRUE(darkener->fullyShown);
  EXPECT_NEAR(darkener->Opacity(), 0.75f, 1e-5f);

  Manager()->HidePauseDarkener();
  t.Step(3);
  const float fading = darkener->Opacity();
  // 3 ticks at 5 per second take off 0.25, so about 0.5 is left.
  EXPECT_NEAR(fading, 0.75f - 3 / 60.0f * 5, 0.02f);
  Manager()->ShowPauseDarkener();
  t.Step(1);
  // One tick up from there gives about 0.58, where a fade begun again from 0 would be at about
  // 0.08.
  EXPECT_GT(darkener->Opacity(), fading) << "turns round without jumping to 0";
  t.Step(20);
  Manager()->HidePauseDarkener();
  t.Step(20);
  // The object is switched off once the fade out has ended.
  EXPECT_FALSE(darkener->GetObject().ActiveSelf());

  darkener->InstantlyShow();
  EXPECT_NEAR(darkener->Opacity(), 0.75f, 1e-5f);
  darkener->InstantlyHide();
  EXPECT_FALSE(darkener->GetObject().ActiveSelf());

  // Comes last because the manager has no darkener from here on: the request then logs a message.
  Manager()->pauseDarkener = nullptr;
  Manager()->ShowPauseDarkener();
  EXPECT_TRUE(t.Log().Contains("UI MANAGER LACKS A PAUSE DARKENER"));
}

}  // namespace
}  // namespace handhold
