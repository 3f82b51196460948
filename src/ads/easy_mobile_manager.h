// EasyMobileManager: the game's advertising and consent client, a component on the root object
// reached as Main::mobileManager. At launch it settles the player's privacy consent (asking with
// the consent dialog inside the European Economic Area, and when the region is unknown), passes
// the consent to the advertising provider and starts it; a later launch applies the saved consent
// and starts it at once. Afterwards it plays rewarded videos on request and reports whether each
// was watched to the end or closed early, plays interstitials for the title's developer buttons
// and shows a diagnostic message. What it did is the run summary's "ads" section.
//
// The provider is found on the same object; the region lookup, the consent dialog, the privacy
// page and the browser are services it owns, made from AdsSettings when it wakes and replaceable
// before Initialise (tests).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/analytics_privacy_page.h"
#include "ads/consent_dialog.h"
#include "ads/eea_region_status.h"
#include "ads/region_lookup.h"
#include "core/advertising_client.h"
#include "engine/core/ref.h"

namespace handhold {

class AdvertisingProvider;
class Main;
struct PlayerData;

class EasyMobileManager : public AdvertisingClient {
 public:
  static constexpr const char* kAdvertisingToggle = "toggle_advertising";
  static constexpr const char* kAnalyticsToggle = "toggle_analytics";
  static constexpr int kUnknown = 0;
  static constexpr int kGranted = 1;
  static constexpr int kRevoked = 2;

  static engine::Ref<EasyMobileManager> instance;

  // Raised by AdvertisingClient: interstitialAdCompleted, videoAdCompleted, videoAdSkipped,
  // consentGiven.
  engine::Ref<Main> gameInstance;
  bool hasBoundInterstitialResponse = false;
  bool hasBoundVideoResponse = false;
  bool hasAlreadyDisabledAnalyticConsent = false;

  // ---- AdvertisingClient
  void Initialise() override;
  bool isInitialised() const override;
  bool isVideoReady() const override;
  bool ShowVideo() override;
  bool ShowInterstitial() override;
  bool isInterstitialReady() const override { return false; }
  void InitTest() override;
  void ShowDebugInfo() override;

  // Passes the saved consent to the provider; the privacy page opens when the player has just
  // turned analytics off, unless ignoreAnalytics.
  void ApplyConsentStatus(bool ignoreAnalytics = false);

  // ---- steps
  void HandleGDPRConsent(EeaRegionStatus result);
  void GetConsent();
  void Consent_Completed(const ConsentAnswers& results);
  // The tracking-authorisation status of the one mobile platform that has it (0 to 3).
  void IOSAttAuthGot(int authStatus);
  void OnURLReceived(const std::string& url);
  void OnFetchURLFailure(const std::string& url);
  void VideoAdComplete();
  void VideoAdSkipped();
  void InterstitialAdOver();

  // "Unknown", "Granted" or "Revoked".
  static std::string_view ConsentName(int consent);

  // ---- services
  void SetRegionLookup(std::unique_ptr<RegionLookup> lookup) { regionLookup_ = std::move(lookup); }
  void SetConsentDialog(std::unique_ptr<ConsentDialog> dialog) {
    consentDialog_ = std::move(dialog);
  }
  void SetPrivacyPage(std::unique_ptr<AnalyticsPrivacyPage> page) {
    privacyPage_ = std::move(page);
  }
  // Opens an address in the browser; true when it was started.
  void SetUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener_ = std::move(opener);
  }
  AdvertisingProvider* Provider() const;

  // ---- what happened, for the run summary
  struct AdvertOutcome {
    std::string kind;     // "video" or "interstitial"
    std::string outcome;  // "completed", "skipped", "closed", "not started", "not ready", "failed"
  };
  const std::vector<AdvertOutcome>& Outcomes() const { return outcomes_; }
  // "granted" or "revoked" for each time consent was passed to the provider.
  const std::vector<std::string>& ConsentPassed() const { return consentPassed_; }
  bool DialogShown() const { return dialogShown_; }
  // The privacy page's address was received and handed to the browser.
  bool PrivacyPageOpened() const { return privacyPageReceived_; }
  nlohmann::json Describe() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  PlayerData* Data() const;
  void Save() const;
  void StartProviderIfNeeded();
  // Consent is settled: saved, applied, announced, and the provider started.
  void ConsentSettled();

  std::unique_ptr<RegionLookup> regionLookup_;
  std::unique_ptr<ConsentDialog> consentDialog_;
  std::unique_ptr<AnalyticsPrivacyPage> privacyPage_;
  std::function<bool(const std::string&)> urlOpener_;

  bool regionAsked_ = false;
  EeaRegionStatus regionAnswer_ = EeaRegionStatus::Unknown;
  bool regionAnswered_ = false;
  bool dialogShown_ = false;
  std::vector<AdvertOutcome> outcomes_;
  std::vector<std::string> consentPassed_;
  std::string privacyPageAddress_;
  bool privacyPageReceived_ = false;
  bool browserStarted_ = false;
  bool privacyPageFailed_ = false;
};

}  // namespace handhold
