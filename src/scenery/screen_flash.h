// ScreenFlash: tints the whole screen for a moment (a hit's translucent red) through the
// full-screen image on its own object: up from transparent to the flash colour in the first half
// of the duration, back down to transparent in the second. One flash at a time for the whole game,
// so the state is class-wide and FlashCamera needs no reference. It counts real time, so a flash
// that a pause catches half-way still ends on time.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace handhold {

class FullScreenImage;

class ScreenFlash : public engine::Component {
 public:
  static constexpr engine::Color kDefaultColor{1, 0, 0, 0.3f};

  static engine::Color defaultColor;  // kDefaultColor until a scene changes it
  static engine::Color colorToFlash;  // what the current half fades to
  static engine::Color startColor;    // what the current half fades from
  static engine::Ref<FullScreenImage> imageToFlash;
  static float flashTimer;       // seconds left in the current half
  static float flashTimerTotal;  // length of one half
  static bool pingPong;          // the fading-out half is running

  // Starts a flash of `color` (defaultColor when none) lasting `duration` seconds in all.
  static void FlashCamera(std::optional<engine::Color> color = std::nullopt,
                          float duration = 0.15f);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace handhold
