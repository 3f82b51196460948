// AdvertisingProvider: what the game asks of an advertising package: start it, rewarded and
// interstitial adverts with their notifications, and data-privacy consent. A component on the
// root object beside EasyMobileManager; LocalAdvertisingProvider is the one every desktop has,
// and a mobile advertising package plugs in behind the same interface.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace handhold {

class AdvertisingProvider : public engine::Component {
 public:
  // A rewarded advert was watched to the end.
  engine::Event<> RewardedAdCompleted;
  // A rewarded advert was closed before the end.
  engine::Event<> RewardedAdSkipped;
  // An interstitial advert was closed.
  engine::Event<> InterstitialAdCompleted;

  // Starts the package; a second call does nothing.
  virtual void StartAdvertising() = 0;
  virtual bool IsStarted() const = 0;
  virtual bool IsRewardedAdReady() const = 0;
  // Shows the loaded rewarded advert; false when it could not be shown (nothing is raised then).
  virtual bool ShowRewardedAd() = 0;
  virtual bool IsInterstitialAdReady() const = 0;
  // Shows the loaded interstitial; false when it could not be shown.
  virtual bool ShowInterstitialAd() = 0;
  virtual void GrantDataPrivacyConsent() = 0;
  virtual void RevokeDataPrivacyConsent() = 0;
};

}  // namespace handhold
