/*
 * Settles the player's privacy consent and then starts and drives the advertising provider.
 * Initialise either reapplies a saved answer or asks for the region, which leads to an automatic
 * grant or to the consent dialog; both of those end in ConsentSettled, which saves, applies and
 * announces the answer before the provider starts. The show methods refuse until the provider is
 * started and an advert is loaded, and later pass its notifications on as this class's own events.
 * Consent lives in the PlayerData held by Main, while the flags and outcomes gathered along the
 * way feed the run summary.
 */
#include "ads/easy_mobile_manager.h"

#include <utility>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "ads/ads_settings.h"
#include "ads/advertising_provider.h"
#include "ads/popup_consent_dialog.h"
#include "core/main.h"
#include "core/player_data.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/platform/url_opener.h"
#include "engine/services/platform_services.h"

namespace handhold {

engine::Ref<EasyMobileManager> EasyMobileManager::instance;

// A number that is neither granted nor revoked reads as "Unknown", so an odd saved value still
// gives a printable name.
std::string_view EasyMobileManager::ConsentName(int consent) {
  switch (consent) {
    case kGranted:
      return "Granted";
    case kRevoked:
      return "Revoked";
    default:
      return "Unknown";
  }
}

void EasyMobileManager::Awake() {
  instance = this;
  // Main is looked for on this same object. Without it Data returns null and Save does nothing.
  gameInstance = GetObject().GetComponent<Main>();
  const AdsSettings& settings = GetEngine().System<AdsSettings>();
  // These defaults fill only what is still empty, so a lookup, dialog, page or opener supplied
  // before Awake is kept.
  if (!regionLookup_) regionLookup_ = std::make_unique<SettingRegionLookup>(settings.region);
  if (!consentDialog_) consentDialog_ = std::make_unique<PopupConsentDialog>(GetEngine());
  if (!privacyPage_) {
    privacyPage_ = std::make_unique<LocalPrivacyPage>(settings.privacyPageAddress);
  }
  if (!urlOpener_) {
    const auto* services = GetEngine().FindSystem<engine::PlatformServices>();
    // Without platform services the launch counts as an ordinary one and gets the real browser
    // opener.
    if (services != nullptr && services->headless) {
      // Tests and tools run headless: the address is reported, no browser is started.
      urlOpener_ = [](const std::string& url) {
        spdlog::info("Headless: the browser is not started for {}", url);
        // False makes OnURLReceived record that no browser was started, and the summary then says
        // so.
        return false;
      };
    } else {
      urlOpener_ = [](const std::string& url) { return engine::OpenUrl(url); };
    }
  }
  // Only reported, not fatal: the methods that use the provider check for null, so the game runs
  // on without adverts.
  if (Provider() == nullptr) {
    spdlog::error("EasyMobileManager: no AdvertisingProvider on {}; no adverts can be shown",
                  GetObject().Name());
  }
  // The summary may be written after this component is gone. The Ref then tests false and the
  // section becomes null instead of reading a dead object.
  GetEngine().System<engine::RunSummary>().SetSection(
      "ads", [self = engine::Ref<EasyMobileManager>(this)] {
        return self ? self->Describe() : nlohmann::json();
      });
}

void EasyMobileManager::OnDestroy() {
  // Clears the shared reference only while it still points here, so destroying an old manager does
  // not drop a newer one that has replaced it.
  if (instance.Get() == this) instance = {};
}

void EasyMobileManager::Update() {
  if (consentDialog_) consentDialog_->Update();
}

// Looked up on each call and not cached, so the result can be null and callers have to test it.
AdvertisingProvider* EasyMobileManager::Provider() const {
  return GetObject().GetComponent<AdvertisingProvider>();
}

PlayerData* EasyMobileManager::Data() const {
  Main* main = gameInstance.Get();
  return main != nullptr ? &main->getPlayerData() : nullptr;
}

void EasyMobileManager::Save() const {
  if (Main* main = gameInstance.Get()) main->SavePlayerData();
}

// ---- launch and consent

void EasyMobileManager::Initialise() {
  spdlog::info("initialising mobilemanager");
  PlayerData* data = Data();
  if (data == nullptr) {
    spdlog::error("EasyMobileManager: no Main beside it; put both on the root object");
    return;
  }
  if (data->advertisingConsent != kUnknown) {
    // The provider forgets between launches: it hears the saved answer before it starts. The
    // privacy page is not opened again for an answer given on an earlier launch.
    ApplyConsentStatus(true);
    StartProviderIfNeeded();
    return;
  }
  // Only an undecided advertising consent gets this far. The callback holds a Ref, so an answer
  // that comes after the manager is destroyed is dropped.
  regionAsked_ = true;
  regionLookup_->IsInEeaRegion([self = engine::Ref<EasyMobileManager>(this)](EeaRegionStatus r) {
    if (self) self->HandleGDPRConsent(r);
  });
}

void EasyMobileManager::HandleGDPRConsent(EeaRegionStatus result) {
  spdlog::info("EMM: HandleGDPRConsent");
  regionAnswer_ = result;
  regionAnswered_ = true;
  // An unknown region is asked like the EEA: not knowing is never taken as consent.
  if (result == EeaRegionStatus::InEea || result == EeaRegionStatus::Unknown) {
    GetConsent();
    return;
  }
  PlayerData* data = Data();
  if (data == nullptr) return;
  // Only a region known to be outside the EEA reaches this point; both consents are granted
  // without showing the dialog.
  data->advertisingConsent = kGranted;
  data->analyticsConsent = kGranted;
  ConsentSettled();
}

void EasyMobileManager::GetConsent() {
  PlayerData* data = Data();
  // This has to be noted before the dialog's answer overwrites the value. If analytics was already
  // revoked and the player leaves it off, ApplyConsentStatus sees the flag and does not fetch the
  // privacy page again.
  if (data != nullptr && data->analyticsConsent == kRevoked) {
    hasAlreadyDisabledAnalyticConsent = true;
  }
  dialogShown_ = true;
  consentDialog_->Show([self = engine::Ref<EasyMobileManager>(this)](const ConsentAnswers& a) {
    if (self) self->Consent_Completed(a);
  });
}

void EasyMobileManager::Consent_Completed(const ConsentAnswers& results) {
  PlayerData* data = Data();
  if (data == nullptr) return;
  // A toggle missing from the answer leaves its consent as it was, and an unknown one is logged
  // without stopping the rest.
  for (const auto& [id, on] : results) {
    spdlog::info("Toggle ID: {}; Value: {}", id, on ? "True" : "False");
    if (id == kAdvertisingToggle) {
      data->advertisingConsent = on ? kGranted : kRevoked;
    } else if (id == kAnalyticsToggle) {
      data->analyticsConsent = on ? kGranted : kRevoked;
    } else {
      spdlog::warn("The consent page holds an unknown toggle: {}", id);
    }
  }
  ConsentSettled();
}

void EasyMobileManager::ConsentSettled() {
  // Saving comes first, so the answer is stored before outside code runs. The provider then hears
  // the consent before it is started, and listeners of consentGiven run while a provider that was
  // not yet started is still idle.
  Save();
  ApplyConsentStatus(false);
  consentGiven.Raise();
  StartProviderIfNeeded();
}

// Passes the advertising answer to the provider and, unless told to ignore analytics, fetches the
// privacy page for a player who has just turned analytics off. An unknown consent passes nothing
// on. Initialise gives true, ConsentSettled gives false.
void EasyMobileManager::ApplyConsentStatus(bool ignoreAnalytics) {
  spdlog::info("EMM: Applying consent");
  PlayerData* data = Data();
  if (data == nullptr) return;
  AdvertisingProvider* provider = Provider();
  if (data->advertisingConsent == kGranted) {
    if (provider != nullptr) provider->GrantDataPrivacyConsent();
    consentPassed_.emplace_back("granted");
  } else if (data->advertisingConsent == kRevoked) {
    if (provider != nullptr) provider->RevokeDataPrivacyConsent();
    consentPassed_.emplace_back("revoked");
  }
  spdlog::info("EMM: Applying Consent value:{}", ConsentName(data->advertisingConsent));
  if (!ignoreAnalytics && data->analyticsConsent == kRevoked &&
      !hasAlreadyDisabledAnalyticConsent) {
    privacyPage_->FetchPrivacyUrl(
        [self = engine::Ref<EasyMobileManager>(this)](const std::string& url) {
          if (self) self->OnURLReceived(url);
        },
        [self = engine::Ref<EasyMobileManager>(this)](const std::string& url) {
          if (self) self->OnFetchURLFailure(url);
        });
  }
}

void EasyMobileManager::OnURLReceived(const std::string& url) {
  privacyPageAddress_ = url;
  privacyPageReceived_ = true;
  // An empty opener counts as not started, because the first test keeps it from being called.
  browserStarted_ = urlOpener_ && urlOpener_(url);
  if (!browserStarted_) spdlog::info("The privacy page {} was not opened", url);
}

void EasyMobileManager::OnFetchURLFailure(const std::string& url) {
  privacyPageAddress_ = url;
  privacyPageFailed_ = true;
  spdlog::warn("unable to get privacy url thingy");
}

void EasyMobileManager::IOSAttAuthGot(int authStatus) {
  spdlog::info("EMM: IOSAttAuthGot");
  PlayerData* data = Data();
  // A status outside 0 to 3 changes neither consent, but the region is still asked below.
  if (data != nullptr && authStatus >= 0 && authStatus <= 3) {
    const bool refused = authStatus == 1 || authStatus == 2;
    data->advertisingConsent = refused ? kRevoked : kGranted;
    data->analyticsConsent = refused ? kRevoked : kGranted;
  }
  spdlog::info("EMM: Checking if in EEA Region then handlign gdpr consent");
  regionAsked_ = true;
  regionLookup_->IsInEeaRegion([self = engine::Ref<EasyMobileManager>(this)](EeaRegionStatus r) {
    if (self) self->HandleGDPRConsent(r);
  });
}

// ---- the provider

bool EasyMobileManager::isInitialised() const {
  const AdvertisingProvider* provider = Provider();
  return provider != nullptr && provider->IsStarted();
}

// The IsStarted test makes repeated calls harmless, which matters because a launch and a later
// consent answer can both end here.
void EasyMobileManager::StartProviderIfNeeded() {
  AdvertisingProvider* provider = Provider();
  if (provider != nullptr && !provider->IsStarted()) provider->StartAdvertising();
}

void EasyMobileManager::InitTest() {
  StartProviderIfNeeded();
}

bool EasyMobileManager::isVideoReady() const {
  const AdvertisingProvider* provider = Provider();
  return provider != nullptr && provider->IsStarted() && provider->IsRewardedAdReady();
}

// Returns true only when an advert began to play; its outcome is then recorded by VideoAdComplete
// or VideoAdSkipped. Each false return records its own reason first, so a refused request shows up
// in the summary as well.
bool EasyMobileManager::ShowVideo() {
  AdvertisingProvider* provider = Provider();
  if (provider == nullptr || !provider->IsStarted()) {
    spdlog::warn(
        "unable to show video ad as the advertising package is not started; it starts once "
        "consent is settled");
    outcomes_.push_back({"video", "not started"});
    return false;
  }
  if (!provider->IsRewardedAdReady()) {
    spdlog::info("unable to show video ad as it is not ready");
    outcomes_.push_back({"video", "not ready"});
    return false;
  }
  // Subscribes on the first show that gets this far, and before the advert plays so that its
  // ending is heard. The flag prevents a second subscription, which would record and announce each
  // ending twice.
  if (!hasBoundVideoResponse) {
    hasBoundVideoResponse = true;
    provider->RewardedAdCompleted.Subscribe(this, &EasyMobileManager::VideoAdComplete);
    provider->RewardedAdSkipped.Subscribe(this, &EasyMobileManager::VideoAdSkipped);
  }
  spdlog::info("showing video");
  if (!provider->ShowRewardedAd()) {
    // Nothing will be raised for an advert that never played: the caller hears false.
    spdlog::warn("the video ad failed to play");
    outcomes_.push_back({"video", "failed"});
    return false;
  }
  return true;
}

void EasyMobileManager::VideoAdComplete() {
  spdlog::info("VideoAdComplete HAS BEEN CALLED, MEANS AD HAS BEEN WATCHED DESU");
  // The outcome is recorded before the event goes out, so a listener that shows another advert
  // adds its entry after this one.
  outcomes_.push_back({"video", "completed"});
  videoAdCompleted.Raise();
}

void EasyMobileManager::VideoAdSkipped() {
  spdlog::info("VideoAdSkipped HAS BEEN CALLED, MEANS AD HAS BEEN CLOSED DESU");
  outcomes_.push_back({"video", "skipped"});
  videoAdSkipped.Raise();
}

// Follows the same steps as ShowVideo, but an interstitial has a single ending: InterstitialAdOver
// hears that it closed, with no difference between watched and skipped.
bool EasyMobileManager::ShowInterstitial() {
  AdvertisingProvider* provider = Provider();
  if (provider == nullptr || !provider->IsStarted()) {
    spdlog::warn(
        "unable to show interstitial as the advertising package is not started; it starts once "
        "consent is settled");
    outcomes_.push_back({"interstitial", "not started"});
    return false;
  }
  if (!provider->IsInterstitialAdReady()) {
    spdlog::info("unable to show interstitial as it is not ready");
    outcomes_.push_back({"interstitial", "not ready"});
    return false;
  }
  // This flag is separate from the video one, so each kind of advert binds its handlers on its own
  // first show.
  if (!hasBoundInterstitialResponse) {
    hasBoundInterstitialResponse = true;
    provider->InterstitialAdCompleted.Subscribe(this, &EasyMobileManager::InterstitialAdOver);
  }
  spdlog::info("showing interstiial");
  if (!provider->ShowInterstitialAd()) {
    spdlog::warn("the interstitial failed to play");
    outcomes_.push_back({"interstitial", "failed"});
    return false;
  }
  return true;
}

void EasyMobileManager::InterstitialAdOver() {
  spdlog::info("INTERSTITIAL AD OVER HAS BEEN CALLED, MEANS AD HAS BEEN CLOSED DESU");
  outcomes_.push_back({"interstitial", "closed"});
  interstitialAdCompleted.Raise();
}

void EasyMobileManager::ShowDebugInfo() {
  const PlayerData* data = Data();
  // Without player data the consent reads "Unknown". The loaded state is that of the interstitial,
  // not of the rewarded video.
  const std::string body =
      "Consent 1: " + std::string(ConsentName(data ? data->advertisingConsent : kUnknown)) +
      "    - runtime init is: " + (isInitialised() ? "True" : "False") +
      "    - ad loaded is: " + (isInterstitialReady() ? "True" : "False");
  Main::ShowSimpleMessage("HELP VEK INFO!", body, false, {}, true);
}

// ---- summary

nlohmann::json EasyMobileManager::Describe() const {
  const PlayerData* data = Data();
  nlohmann::json adverts = nlohmann::json::array();
  for (const AdvertOutcome& o : outcomes_) {
    adverts.push_back({{"kind", o.kind}, {"outcome", o.outcome}});
  }
  // Stays null until the page fetch has answered either way, so the summary separates "not asked"
  // from a failed fetch, which has received set to false.
  nlohmann::json privacy = nullptr;
  if (privacyPageReceived_ || privacyPageFailed_) {
    privacy = {{"address", privacyPageAddress_},
               {"received", privacyPageReceived_},
               {"browserStarted", browserStarted_}};
  }
  // The region is null until the lookup answers, which keeps a lookup still pending apart from one
  // that answered "unknown". The provider, video and dialog states are read at the moment of the
  // call, while the other flags tell what has happened so far.
  return {
      {"advertisingConsent", ConsentName(data ? data->advertisingConsent : kUnknown)},
      {"analyticsConsent", ConsentName(data ? data->analyticsConsent : kUnknown)},
      {"region", regionAnswered_ ? nlohmann::json(EeaRegionStatusName(regionAnswer_))
                                 : nlohmann::json(nullptr)},
      {"regionAsked", regionAsked_},
      {"dialogShown", dialogShown_},
      {"dialogUp", consentDialog_ != nullptr && consentDialog_->IsShowing()},
      {"providerStarted", isInitialised()},
      {"videoReady", isVideoReady()},
      {"fill", AdvertFillName(GetEngine().System<AdsSettings>().fill)},
      {"consentPassed", consentPassed_},
      {"adverts", adverts},
      {"privacyPage", privacy},
  };
}

}  // namespace handhold
