#include "ads/local_advertising_provider.h"

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace handhold {

void LocalAdvertisingProvider::StartAdvertising() {
  if (started_) return;
  started_ = true;
  spdlog::info("Local adverts started ({})",
               AdvertFillName(GetEngine().System<AdsSettings>().fill));
  BeginLoading();
}

void LocalAdvertisingProvider::BeginLoading() {
  loaded_ = false;
  const AdsSettings& settings = GetEngine().System<AdsSettings>();
  if (settings.fill == AdvertFill::None) return;
  if (loading_ != 0) StopRoutine(loading_);
  loading_ = StartRoutine(Load(settings.loadSeconds));
}

engine::Routine LocalAdvertisingProvider::Load(float seconds) {
  co_await engine::WaitRealSeconds{seconds};
  loading_ = 0;
  loaded_ = true;
}

bool LocalAdvertisingProvider::ShowRewardedAd() {
  return Show(AdvertCard::Kind::Rewarded);
}

bool LocalAdvertisingProvider::ShowInterstitialAd() {
  return Show(AdvertCard::Kind::Interstitial);
}

bool LocalAdvertisingProvider::Show(AdvertCard::Kind kind) {
  if (!IsRewardedAdReady()) return false;
  if (GetEngine().System<AdsSettings>().fill == AdvertFill::Fail) {
    // The advert that was loaded cannot be played; the next one loads as after a show.
    spdlog::warn("The loaded advert failed to play");
    BeginLoading();
    return false;
  }
  // On the root object, so a scene change never takes the card away while it plays.
  engine::SceneObject* object = GetEngine().Instantiate(AdvertCard::kTemplateName, &GetObject());
  AdvertCard* card = object != nullptr ? object->GetComponent<AdvertCard>() : nullptr;
  if (card == nullptr) {
    spdlog::error("The template \"{}\" holds no AdvertCard; the advert cannot be shown",
                  AdvertCard::kTemplateName);
    if (object != nullptr) GetEngine().Destroy(*object);
    return false;
  }
  card->Init(kind, personalised_);
  card->Closed.Subscribe(*this, [this, kind](bool watched) { CardClosed(kind, watched); });
  card_ = card;
  loaded_ = false;
  // An advert takes the whole screen: the game under it waits, as a phone's would.
  if (PauseManager* pause = Main::pauseManager.Get()) {
    pause->PauseGame(false);
    pausedGame_ = true;
  }
  return true;
}

void LocalAdvertisingProvider::CardClosed(AdvertCard::Kind kind, bool watched) {
  card_ = {};
  if (pausedGame_) {
    pausedGame_ = false;
    if (PauseManager* pause = Main::pauseManager.Get()) pause->UnpauseGame(false);
  }
  BeginLoading();
  if (kind == AdvertCard::Kind::Interstitial) {
    InterstitialAdCompleted.Raise();
  } else if (watched) {
    RewardedAdCompleted.Raise();
  } else {
    RewardedAdSkipped.Raise();
  }
}

}  // namespace handhold
