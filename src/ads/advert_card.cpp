/*
 * Counts an advert's ticks and shows the progress as a number, a ring and a reward line. Init
 * restarts the count, Update advances it, and both redraw through ShowProgress; Close reports
 * whether the count had reached its end.
 */
#include "ads/advert_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace handhold {

namespace {
constexpr int kTicksPerSecond = 60;
// The cast drops any fraction before multiplying, so 5.5 seconds would still give 300 ticks.
constexpr int kCountdownTicks = static_cast<int>(AdvertCard::kCountdownSeconds) * kTicksPerSecond;
}  // namespace

void AdvertCard::Init(Kind kind, bool personalised) {
  kind_ = kind;
  ticksShown_ = 0;
  if (engine::UiText* tag = tagText.Get()) {
    tag->SetText(personalised ? "AD  ·  PICKED FOR YOU" : "AD");
  }
  ShowProgress();
}

bool AdvertCard::PlayedToEnd() const {
  return ticksShown_ >= kCountdownTicks;
}

float AdvertCard::SecondsLeft() const {
  return static_cast<float>(std::max(0, kCountdownTicks - ticksShown_)) / kTicksPerSecond;
}

void AdvertCard::Update() {
  if (closed_ || PlayedToEnd()) return;
  // Real time: the card plays on while the game under it is paused.
  ++ticksShown_;
  ShowProgress();
}

void AdvertCard::ShowProgress() {
  const bool rewarded = kind_ == Kind::Rewarded;
  if (engine::UiText* count = countdownText.Get()) {
    // Rounding up keeps "5" showing until 240 ticks are left, and "1" until the tick that brings
    // the tick mark.
    count->SetText(PlayedToEnd() ? "✓"
                                 : std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
  }
  if (engine::UiImage* ring = countdownRing.Get()) {
    ring->fillAmount = SecondsLeft() / kCountdownSeconds;
  }
  if (engine::UiText* reward = rewardText.Get()) {
    reward->color = PlayedToEnd() ? rewardEarnedColour : rewardPendingColour;
    if (PlayedToEnd()) {
      reward->SetText(rewarded ? "REWARD EARNED!" : "THANKS FOR WATCHING!");
    } else {
      reward->SetText(rewarded ? "WATCH TO THE END FOR AN EXTRA TRY"
                               : "BACK TO THE CLIMB IN A MOMENT");
    }
  }
}

void AdvertCard::Close() {
  if (closed_) return;
  // Set before the event is raised, so a handler that calls Close again cannot raise it twice.
  closed_ = true;
  const bool watched = PlayedToEnd();
  GetEngine().Destroy(GetObject());
  Closed.Raise(watched);
}

}  // namespace handhold
