/*
 * Moves the alpha of one image towards a target, a little each frame. Show and Hide only set the
 * target and the flags, and Update does the fading; the two instant calls write the end state
 * themselves. The flag showing holds the direction last asked for, while fullyShown turns true
 * only once the veil has arrived.
 */
#include "ui/pause_darkener.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_image.h"

namespace handhold {

void PauseDarkener::Awake() {
  if (!transImage) transImage = GetObject().GetComponent<engine::UiImage>();
  if (!transImage) {
    spdlog::error("PauseDarkener on {} has no image; put it beside a full-screen UiImage",
                  GetObject().Name());
  }
}

engine::UiImage* PauseDarkener::Image() const {
  // A veil authored inactive wakes only when first shown, after its opacity was set.
  if (!transImage) return GetObject().GetComponent<engine::UiImage>();
  return transImage.Get();
}

float PauseDarkener::Opacity() const {
  const engine::UiImage* image = Image();
  return image != nullptr ? image->color.a : 0;
}

void PauseDarkener::SetOpacity(float opacity) {
  if (engine::UiImage* image = Image()) {
    image->color = {tint.r, tint.g, tint.b, opacity};
  }
}

void PauseDarkener::Show() {
  if (fullyShown) return;
  if (!isAnimating) SetOpacity(0);
  opacityTarget = fullyVisibleOpacity;
  GetObject().SetActive(true);
  showing = true;
  isAnimating = true;
}

void PauseDarkener::Hide() {
  if (!showing) return;
  if (!isAnimating) SetOpacity(fullyVisibleOpacity);
  opacityTarget = 0;
  isAnimating = true;
  showing = false;
  fullyShown = false;
}

void PauseDarkener::InstantlyShow() {
  if (fullyShown) return;
  opacityTarget = fullyVisibleOpacity;
  SetOpacity(fullyVisibleOpacity);
  GetObject().SetActive(true);
  showing = true;
  fullyShown = true;
  isAnimating = false;
}

void PauseDarkener::InstantlyHide() {
  if (!fullyShown && !showing) return;
  opacityTarget = 0;
  SetOpacity(0);
  GetObject().SetActive(false);
  showing = false;
  fullyShown = false;
  isAnimating = false;
}

void PauseDarkener::Update() {
  if (!isAnimating) return;
  const float opacity = Opacity();
  // Close enough counts as arrived, so 0.745 snaps to 0.75. The step below is clamped to the
  // target, so a fade that reaches it ends here on the next Update.
  if (std::fabs(opacity - opacityTarget) <= 0.01f) {
    SetOpacity(opacityTarget);
    isAnimating = false;
    if (showing) {
      fullyShown = true;
    } else {
      // Deactivated only at the end of the fade-out, because the fade needs Update to keep
      // running.
      GetObject().SetActive(false);
    }
    return;
  }
  // fadeDuration is the time for a full change from 0 to 1, so the default 0.75 takes about 0.15
  // s: a 0.02 s frame moves 0.02 / 0.2 = 0.1.
  const float step = GetTime().UnscaledDeltaTime() / fadeDuration;
  SetOpacity(opacity < opacityTarget ? std::min(opacityTarget, opacity + step)
                                     : std::max(opacityTarget, opacity - step));
}

}  // namespace handhold
