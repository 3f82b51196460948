// AdsFixture: the root object as the game builds it for adverts and consent (Main, the pause
// manager, the message queue with the game's pop-ups, an advertising provider and
// EasyMobileManager), the menu scene with its interface root, and services that answer as each
// test says: a region lookup, a consent dialog the test answers, a privacy page and a browser that
// only record. The provider is a recording fake unless the test asks for the local one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ads_settings.h"
#include "ads/advertising_provider.h"
#include "ads/easy_mobile_manager.h"
#include "ads/local_advertising_provider.h"
#include "content/screens/advert_card_layout.h"
#include "content/screens/popup_templates.h"
#include "content/screens/ui_root.h"
#include "core/main.h"
#include "core/main_game_instance_fixture.h"
#include "core/pause_manager.h"
#include "core/save_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "ui/simple_message_system.h"

namespace handhold::test {

// Records what the manager asks of it, in order, and raises its notifications when told.
class FakeAdvertisingProvider : public AdvertisingProvider {
 public:
  std::vector<std::string> calls;
  bool rewardedLoaded = true;
  bool interstitialLoaded = true;
  bool showSucceeds = true;

  void StartAdvertising() override {
    calls.emplace_back("start");
    started = true;
  }
  bool IsStarted() const override { return started; }
  bool IsRewardedAdReady() const override { return rewardedLoaded; }
  bool ShowRewardedAd() override {
    calls.emplace_back("show rewarded");
    return showSucceeds;
  }
  bool IsInterstitialAdReady() const override { return interstitialLoaded; }
  bool ShowInterstitialAd() override {
    calls.emplace_back("show interstitial");
    return showSucceeds;
  }
  void GrantDataPrivacyConsent() override { calls.emplace_back("grant"); }
  void RevokeDataPrivacyConsent() override { calls.emplace_back("revoke"); }

  bool started = false;
};

class ScriptedRegionLookup : public RegionLookup {
 public:
  explicit ScriptedRegionLookup(EeaRegionStatus status, int* asked)
      : status_(status), asked_(asked) {}
  void IsInEeaRegion(std::function<void(EeaRegionStatus)> answer) override {
    ++*asked_;
    answer(status_);
  }

 private:
  EeaRegionStatus status_;
  int* asked_;
};

// A dialog the test answers with Answer().
class ScriptedConsentDialog : public ConsentDialog {
 public:
  explicit ScriptedConsentDialog(std::function<void(const ConsentAnswers&)>* pending, int* shown)
      : pending_(pending), shown_(shown) {}
  void Show(std::function<void(const ConsentAnswers&)> completed) override {
    ++*shown_;
    *pending_ = std::move(completed);
  }
  bool IsShowing() const override { return static_cast<bool>(*pending_); }

 private:
  std::function<void(const ConsentAnswers&)>* pending_;
  int* shown_;
};

class ScriptedPrivacyPage : public AnalyticsPrivacyPage {
 public:
  ScriptedPrivacyPage(bool succeeds, int* fetched) : succeeds_(succeeds), fetched_(fetched) {}
  void FetchPrivacyUrl(std::function<void(const std::string&)> received,
                       std::function<void(const std::string&)> failed) override {
    ++*fetched_;
    if (succeeds_) {
      received("https://example.org/privacy");
    } else {
      failed("https://example.org/privacy");
    }
  }

 private:
  bool succeeds_;
  int* fetched_;
};

class AdsFixture : public MainGameInstanceFixture {
 protected:
  // Builds the root with the fake provider, or the local one, over a saved record.
  void Start(PlayerData saved = {}, bool localProvider = false,
             EeaRegionStatus region = EeaRegionStatus::NotInEea, bool privacySucceeds = true) {
    SaveSystem(dataDirectory).SavePlayerData(saved);
    engine::Engine& e = t.GetEngine();
    RegisterPopupTemplates(e);
    RegisterAdvertCard(e);
    e.Templates().Register(Main::kTemplateName, [localProvider](engine::SceneObject& root) {
      if (localProvider) {
        root.AddComponent<LocalAdvertisingProvider>();
      } else {
        root.AddComponent<FakeAdvertisingProvider>();
      }
      root.AddComponent<EasyMobileManager>();
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.AddComponent<SimpleMessageSystem>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
    });
    for (const char* scene : {Main::kMainMenuScene, Main::kGameScene}) {
      e.Scenes().Register(scene, [](engine::Scene& s) { BuildUiRoot(s); });
    }
    main = Launch();
    ASSERT_NE(main, nullptr);
    manager = EasyMobileManager::instance.Get();
    ASSERT_NE(manager, nullptr);
    manager->SetRegionLookup(std::make_unique<ScriptedRegionLookup>(region, &regionAsked));
    if (!realDialog) {
      manager->SetConsentDialog(std::make_unique<ScriptedConsentDialog>(&pendingAnswer, &shown));
    }
    manager->SetPrivacyPage(std::make_unique<ScriptedPrivacyPage>(privacySucceeds, &fetched));
    manager->SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    manager->consentGiven.Subscribe([this] { ++consentGivenCount; });
    e.LoadScene(Main::kMainMenuScene);
    t.Step(2);
  }

  FakeAdvertisingProvider* Fake() {
    return dynamic_cast<FakeAdvertisingProvider*>(manager->Provider());
  }
  LocalAdvertisingProvider* Local() {
    return dynamic_cast<LocalAdvertisingProvider*>(manager->Provider());
  }
  void Answer(const ConsentAnswers& answers) {
    auto answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    ASSERT_TRUE(answer) << "no consent dialog is waiting";
    answer(answers);
  }
  PlayerData SavedRecord() { return SaveSystem(dataDirectory).LoadPlayerData(); }

  Main* main = nullptr;
  EasyMobileManager* manager = nullptr;
  bool realDialog = false;
  int regionAsked = 0;
  int shown = 0;
  int fetched = 0;
  int consentGivenCount = 0;
  std::vector<std::string> opened;
  std::function<void(const ConsentAnswers&)> pendingAnswer;
};

}  // namespace handhold::test
