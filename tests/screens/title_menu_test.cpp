/*
 * Takes the main menu from launch through scripted backend replies and checks which screen comes
 * up and what its buttons may do at that moment. A test fixes the server's answers through script
 * before Start, because the login they apply to begins with the launch. Settle or counted ticks
 * then carry the login, scene changes and animations forward, and buttons are pressed by calling
 * their handlers, not by touches. Results are read from the widgets on show, the state of main and
 * the backend, and the count of scene builds.
 */
#include "screens/title_screen_ui.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/services/platform_services.h"
#include "menu_fixture.h"
#include "screens/playfab_reconnect_button.h"
#include "screens/welcome_ui.h"

namespace handhold::test {
namespace {

class TitleMenu : public MenuFixture {
 protected:
  TitleScreenUI* Title() { return Screen<TitleScreenUI>(UiWidgetType::MainMenu); }
  // Skips handles whose object is gone and objects already marked for destruction, so a closed
  // welcome counts as absent as soon as its removal is requested. Look it up again after running
  // ticks instead of keeping the pointer.
  WelcomeUI* Welcome() {
    for (const auto& object : Manager()->spawnedNonEnumUiWidgets) {
      if (engine::SceneObject* o = object.Get(); o != nullptr && !o->IsDestroyRequested()) {
        if (auto* welcome = o->GetComponent<WelcomeUI>()) return welcome;
      }
    }
    return nullptr;
  }
  engine::SceneObject* Find(const char* name) {
    engine::SceneObject* screen = Manager()->GetUIRef(UiWidgetType::MainMenu);
    return screen != nullptr ? FindBelow(*screen, name) : nullptr;
  }
};

TEST_F(TitleMenu, AFirstLaunchShowsTheWelcomeOnceAndItsButtonsWaitForTheOpening) {
  Start();
  Settle(1);
  ASSERT_TRUE(Showing(UiWidgetType::MainMenu));
  WelcomeUI* welcome = Welcome();
  ASSERT_NE(welcome, nullptr);
  // The flag is saved the moment it opens.
  EXPECT_TRUE(main->getPlayerData().introMessageShown);
  // 0.2 s of opening: 12 ticks in which "not now" does nothing.
  for (int tick = 0; tick < 10; ++tick) {
    welcome->GiveResponse(false);
    EXPECT_TRUE(welcome->animatingIn) << "tick " << tick;
    t.Step();
  }
  // With the ten ticks above this makes 15, past the 12 of the opening, so the same answer is now
  // accepted.
  t.Step(5);
  welcome->GiveResponse(false);
  EXPECT_FALSE(welcome->animatingIn);
  t.Step(20);
  EXPECT_EQ(Welcome(), nullptr);

  // The next visit of the menu finds the flag set: no welcome.
  main->EnterScene(Main::kMainMenuScene);
  Settle(240);
  // Proves the menu was built a second time; the first menu left standing would show no welcome
  // either.
  EXPECT_EQ(sceneBuilds[Main::kMainMenuScene], 2);
  ASSERT_TRUE(Showing(UiWidgetType::MainMenu));
  EXPECT_EQ(Welcome(), nullptr);
}

TEST_F(TitleMenu, TheWelcomesTutorialButtonStartsTheTutorial) {
  Start();
  Settle(20);
  ASSERT_NE(Welcome(), nullptr);
  Welcome()->GiveResponse(true);
  t.Step(240);
  EXPECT_EQ(main->currentGameMode, GameMode::Tutorial);
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 1);
}

// While the login runs the menu shows nothing; the login's end, whichever way, decides.
struct LoginEnd {
  const char* failing;  // request kind that fails, or ""
  bool named;
  UiWidgetType first;
};

class FirstScreen : public TitleMenu, public ::testing::WithParamInterface<LoginEnd> {};

TEST_P(FirstScreen, WaitsForTheLoginsEnd) {
  const LoginEnd& c = GetParam();
  if (*c.failing != 0) script->Fail(c.failing, 503);
  if (!c.named) script->displayName = std::nullopt;
  Start();
  // The login may already be over when Start returns, so an empty screen is only demanded while an
  // attempt is running.
  if (Backend().isAttemptingToLogIn) EXPECT_TRUE(Manager()->ShowingWidgets().empty());
  Settle();
  EXPECT_FALSE(Backend().isAttemptingToLogIn);
  EXPECT_TRUE(Showing(c.first));
}

INSTANTIATE_TEST_SUITE_P(Logins, FirstScreen,
                         ::testing::Values(LoginEnd{"", true, UiWidgetType::MainMenu},
                                           LoginEnd{"", false, UiWidgetType::PlayfabNameChooser},
                                           LoginEnd{"login", true, UiWidgetType::MainMenu},
                                           LoginEnd{"time", true, UiWidgetType::MainMenu}));

TEST_F(TitleMenu, ModeButtonsWaitForTheBackendAndAnUnnamedPlayerIsSentToTheChooser) {
  Start();
  Settle();
  TitleScreenUI* title = Title();
  ASSERT_NE(title, nullptr);
  Backend().currentlyProcessingRequests = 1;
  title->PlayInfinite();
  title->PlayFixedHeight();
  title->PlayTutorial();
  t.Step(60);
  EXPECT_TRUE(Showing(UiWidgetType::MainMenu));
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 0);
  // Back to idle, or the press below would be ignored for the same reason as the three above.
  Backend().currentlyProcessingRequests = 0;

  Backend().yourPlayfabDisplayName = std::nullopt;
  title->PlayFixedHeight();
  t.Step(30);
  EXPECT_TRUE(Showing(UiWidgetType::PlayfabNameChooser));
}

TEST_F(TitleMenu, TheDebugSwitchIsOnlyThereWithDeveloperAids) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "--dev" : "plain");
    // Set before the menu is built, and set explicitly because TestEngine switches the aids on.
    // The plain pass comes first since both passes share main: a debugModeActive left on by the
    // other pass would spoil its check.
    t.GetEngine().System<engine::PlatformServices>().developerAids = dev;
    if (main == nullptr) {
      Start();
    } else {
      main->EnterScene(Main::kMainMenuScene);
    }
    Settle(240);
    engine::SceneObject* panel = Find("DeveloperPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ActiveSelf(), dev);
    Title()->DebugToggled(true);
    EXPECT_EQ(main->debugModeActive, dev);
  }
}

TEST_F(TitleMenu, TheReconnectButtonShowsOfflineAndLogsInWhenPressed) {
  script->Fail("login", 503);
  Start();
  Settle();
  ASSERT_FALSE(Backend().isLoggedIn);
  engine::SceneObject* button = Find("ReconnectButton");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->ActiveInHierarchy());
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  // Still no server: the button shrinks, and comes back when the login fails again.
  button->GetComponent<PlayfabReconnectButton>()->ButtonPressed();
  Settle();
  EXPECT_FALSE(Backend().isLoggedIn);
  EXPECT_TRUE(button->ActiveInHierarchy());
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  script->Succeed("login");
  button->GetComponent<PlayfabReconnectButton>()->ButtonPressed();
  // A second press while the login runs does nothing.
  button->GetComponent<PlayfabReconnectButton>()->ButtonPressed();
  Settle();
  EXPECT_TRUE(Backend().isLoggedIn);
  // One request at launch, one for the failed retry and one for the successful press; the press
  // made during the login adds none.
  EXPECT_EQ(script->Sent("login"), 3);
  // Online: gone, not a shrunk control still listed among the labels.
  EXPECT_FALSE(button->ActiveInHierarchy());
}

}  // namespace
}  // namespace handhold::test
