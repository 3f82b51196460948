// AdvertisingClient: what the root object and the screens need of the advertising and consent
// client, declared here because the client lives in the ads subsystem above this one. Main finds
// it on its own object and asks it to initialise right after the launch login; EasyMobileManager
// is the one implementation. Listeners subscribe to videoAdCompleted (and videoAdSkipped) just
// before calling ShowVideo and unsubscribe in their handler.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace handhold {

class AdvertisingClient : public engine::Component {
 public:
  // An interstitial advert was closed.
  engine::Event<> interstitialAdCompleted;
  // A rewarded video was watched to the end.
  engine::Event<> videoAdCompleted;
  // A rewarded video was closed before the end.
  engine::Event<> videoAdSkipped;
  // The consent values were settled and applied.
  engine::Event<> consentGiven;

  // Settles consent (asking when it must) and starts the advertising package; once per launch.
  virtual void Initialise() = 0;
  // The advertising package has been started.
  virtual bool isInitialised() const = 0;
  // A rewarded video can be shown now.
  virtual bool isVideoReady() const = 0;
  // Plays a rewarded video; true when one is being shown. False (logged) when the package has
  // not started, no video is loaded or the show failed: nothing will be raised for it then.
  virtual bool ShowVideo() = 0;
  // Plays an interstitial (the title's developer buttons).
  virtual bool ShowInterstitial() = 0;
  // Always false in this design (diagnostics only).
  virtual bool isInterstitialReady() const = 0;
  // Starts the advertising package if it has not started (developer button).
  virtual void InitTest() = 0;
  // The diagnostic message (developer button).
  virtual void ShowDebugInfo() = 0;
};

}  // namespace handhold
