// LocalAdvertisingProvider: the advertising provider every desktop has. Its adverts are our own
// full-screen card (AdvertCard), loaded a few seconds of real time after it starts and after each
// show, and played over everything with the game paused beneath. AdsSettings::fill makes it hold
// no advert (none) or hold one that fails to play (fail), for tests and scripts.
#pragma once

#include "ads/ads_settings.h"
#include "ads/advert_card.h"
#include "ads/advertising_provider.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace handhold {

class LocalAdvertisingProvider : public AdvertisingProvider {
 public:
  void StartAdvertising() override;
  bool IsStarted() const override { return started_; }
  bool IsRewardedAdReady() const override { return started_ && loaded_ && !Showing(); }
  bool ShowRewardedAd() override;
  bool IsInterstitialAdReady() const override { return IsRewardedAdReady(); }
  bool ShowInterstitialAd() override;
  void GrantDataPrivacyConsent() override { personalised_ = true; }
  void RevokeDataPrivacyConsent() override { personalised_ = false; }

  bool Personalised() const { return personalised_; }
  // The card that is up, or null.
  AdvertCard* Card() const { return card_.Get(); }
  bool Showing() const { return card_.Get() != nullptr; }

 private:
  bool Show(AdvertCard::Kind kind);
  void CardClosed(AdvertCard::Kind kind, bool watched);
  void BeginLoading();
  engine::Routine Load(float seconds);

  bool started_ = false;
  bool loaded_ = false;
  bool personalised_ = false;
  bool pausedGame_ = false;
  engine::Ref<AdvertCard> card_;
  engine::RoutineId loading_ = 0;
};

}  // namespace handhold
