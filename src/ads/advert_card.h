// AdvertCard: the full-screen advert the local provider plays, our own card in the game's look. A
// countdown of five seconds of real time runs from the tick it opens (so it plays while the game
// is paused, and 300 ticks in a headless run); the close button (labelled "CLOSE") can be pressed
// at any time: before the end the advert counts as closed early, after it as watched to the end.
// It tells its provider through Closed and then removes itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

class AdvertCard : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "AdvertCard";
  static constexpr const char* kCloseLabel = "CLOSE";
  static constexpr float kCountdownSeconds = 5.0f;

  enum class Kind { Rewarded, Interstitial };

  // Raised once, when the card is closed: true when it had played to the end.
  engine::Event<bool> Closed;

  engine::Ref<engine::UiText> countdownText;
  // The ring around the countdown, emptying as it runs.
  engine::Ref<engine::UiImage> countdownRing;
  // What the viewer gets: the reward line of a rewarded advert, a thank-you otherwise; it turns
  // from rewardPendingColour to rewardEarnedColour at the end.
  engine::Ref<engine::UiText> rewardText;
  engine::Color rewardPendingColour = engine::Color::FromHex(0xB8C4D6);
  engine::Color rewardEarnedColour = engine::Color::FromHex(0x5CC96B);
  // "AD", or "AD · PERSONALISED" when the player allowed it.
  engine::Ref<engine::UiText> tagText;

  void Init(Kind kind, bool personalised);
  // The close button.
  void Close();
  bool PlayedToEnd() const;
  float SecondsLeft() const;
  Kind GetKind() const { return kind_; }

 protected:
  void Update() override;

 private:
  void ShowProgress();

  Kind kind_ = Kind::Rewarded;
  // Whole ticks of real time since it opened, so the end falls on one exact tick.
  int ticksShown_ = 0;
  bool closed_ = false;
};

}  // namespace handhold
