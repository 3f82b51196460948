// ChallengeFixture: the menus' fixture (no menu controller, so no title or welcome gets in the
// way) with a fake advertising client on the root object whose videos the test plays to the end,
// closes early, or never has ready; and a challenge button of its own on the menu scene, whose
// begin events the test counts.
#pragma once

#include <string>
#include <vector>

#include "content/screens/screen_parts.h"
#include "core/advertising_client.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menu_fixture.h"
#include "screens/daily_challenge_button.h"
#include "ui/generic_confirmation_widget.h"
#include "ui/generic_message_widget.h"
#include "ui/popup_widget.h"

namespace handhold::test {

class FakeAdverts : public AdvertisingClient {
 public:
  bool ready = true;
  bool showWorks = true;
  int shown = 0;

  void Initialise() override {}
  bool isInitialised() const override { return true; }
  bool isVideoReady() const override { return ready; }
  bool ShowVideo() override {
    if (!ready || !showWorks) return false;
    ++shown;
    return true;
  }
  bool ShowInterstitial() override { return false; }
  bool isInterstitialReady() const override { return false; }
  void InitTest() override {}
  void ShowDebugInfo() override {}

  void WatchToTheEnd() { videoAdCompleted.Raise(); }
  void CloseEarly() { videoAdSkipped.Raise(); }
};

class ChallengeFixture : public MenuFixture {
 protected:
  void SetUp() override {
    withController = false;
    MenuFixture::SetUp();
    t.GetEngine().Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.AddComponent<SimpleMessageSystem>();
      root.AddComponent<PlayfabManager>();
      root.AddComponent<FakeAdverts>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
    });
  }

  // Launches at that server time (logged in unless the login is scripted to fail).
  void StartAt(const char* serverTime) {
    script->SetTime(serverTime);
    Start();
    Settle();
    ads = main->GetObject().GetComponent<FakeAdverts>();
    Main::mobileManager = ads;
  }

  // A challenge button on the menu scene, its begin events counted.
  DailyChallengeButton& MakeButton(bool weekly = false, bool confirm = false) {
    engine::SceneObject& object = t.GetEngine().ActiveScene().CreateObject("ChallengeButton");
    auto& button = object.AddComponent<DailyChallengeButton>();
    button.confirmPlayingAd = confirm;
    button.SetWeekly(weekly);
    button.BeginDailyChallenge.Subscribe([this] { ++dailyBegun; });
    button.BeginWeeklyChallenge.Subscribe([this] { ++weeklyBegun; });
    t.Step();
    return button;
  }

  // The day's tries as if the day check had already run today.
  void SetTriesForToday(int daily, int weekly) {
    main->playerData.storedPlayfabDay = Backend().todaysDay;
    main->playerData.dailyTries = daily;
    main->playerData.weeklyTries = weekly;
  }

  void Press(DailyChallengeButton& button) {
    button.ButtonPressed();
    Settle(2);
  }

  std::vector<PopupWidget*> Popups() {
    std::vector<PopupWidget*> out;
    for (PopupWidget* p : t.GetEngine().FindComponents<PopupWidget>()) {
      if (!p->HasClosed()) out.push_back(p);
    }
    return out;
  }
  // The heading of the pop-up that is up, or "".
  std::string Popup() {
    auto popups = Popups();
    return popups.empty() ? "" : popups.back()->headingText->text;
  }
  // Answers the pop-up that is up once it has opened, and lets it close.
  void Answer(bool confirm = true) {
    t.Step(13);
    PopupWidget* top = Popups().empty() ? nullptr : Popups().back();
    if (auto* message = dynamic_cast<GenericMessageWidget*>(top)) message->CloseMessage();
    if (auto* question = dynamic_cast<GenericConfirmationWidget*>(top)) {
      question->GiveResponse(confirm);
    }
    t.Step(13);
  }

  int Daily() { return main->playerData.dailyTries; }
  int Weekly() { return main->playerData.weeklyTries; }

  FakeAdverts* ads = nullptr;
  int dailyBegun = 0;
  int weeklyBegun = 0;
};

}  // namespace handhold::test
