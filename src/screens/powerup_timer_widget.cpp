/*
 * Ties one HUD badge to one PowerupTimer. Initialise must come first: it stores the timer, colours
 * the badge and sets timerActive, without which Update and TimerFinished do nothing. Update then
 * redraws the fill from the timer, and the timer's completion event ends the badge through
 * TimerFinished.
 */
#include "screens/powerup_timer_widget.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "mountain/powerup_timer.h"
#include "screens/powerup_hud_style.h"

namespace handhold {

void PowerupTimerWidget::Initialise(PowerupTimer& timer) {
  associatedTimer = &timer;
  type = timer.powerupType;
  timer.PowerupTimerComplete.Subscribe(*this, [this](PowerupType) { TimerFinished(); });
  const PowerupHudStyle style = PowerupHudStyleOf(type);
  const engine::Color fill = HudColour(style.badgeFill);
  const engine::Color outline = HudColour(style.badgeOutline);
  if (engine::UiImage* image = timerImage.Get()) image->color = fill;
  if (engine::UiImage* image = outlineImage.Get()) image->color = outline;
  if (engine::UiText* label = text.Get()) {
    label->text = std::string(style.badgeLetter);
    label->color = outline;
  }
  timerActive = true;
  engine::Transform& t = GetTransform();
  t.SetLocalScale({0, 0, 1});
  engine::TweenLocalScale(t, engine::Vec3{1, 1, 1}, kGrowSeconds);
}

void PowerupTimerWidget::Update() {
  if (!timerActive) return;
  const PowerupTimer* timer = associatedTimer.Get();
  if (timer == nullptr) return;
  // The share of time left: a Duration of 10 with 4 counted gives 0.6. A zero Duration shows a
  // full badge instead of dividing by zero.
  const float fill =
      timer->Duration == 0 ? 1.0f : (timer->Duration - timer->TimeCounted) / timer->Duration;
  if (engine::UiImage* image = timerImage.Get()) image->fillAmount = fill;
  if (fill == 0) GetObject().SetActive(false);
}

void PowerupTimerWidget::TimerFinished() {
  if (!timerActive) return;
  // Cleared first, so Update leaves the fill alone during the shrink and a repeated completion
  // cannot start a second one.
  timerActive = false;
  // A badge that emptied has been switched off, and an inactive object's tweens never finish.
  if (!GetObject().ActiveInHierarchy()) {
    GetEngine().Destroy(GetObject());
    return;
  }
  engine::Transform& t = GetTransform();
  auto shrink = engine::TweenLocalScale(t, engine::Vec3{0, 0, 1}, kShrinkSeconds);
  // Holds a Ref instead of a bare pointer, so a widget destroyed before the shrink ends is not
  // touched.
  shrink->OnComplete([self = engine::Ref<PowerupTimerWidget>(this)] {
    if (PowerupTimerWidget* widget = self.Get()) widget->GetEngine().Destroy(widget->GetObject());
  });
}

}  // namespace handhold
