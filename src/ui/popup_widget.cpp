/*
 * Runs the opening and closing of a pop-up as a pair of steps: each starts a panel tween and a
 * routine that waits equally long. Open ends by letting buttons work again; BeginClose ends by
 * marking the pop-up closed and calling Finished, which the derived class supplies. isAnimating
 * guards both, so a close can't start during an opening or twice.
 */
#include "ui/popup_widget.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_text.h"
#include "ui/pause_darkener.h"
#include "ui/simple_message_system.h"

namespace handhold {

engine::Ref<SimpleMessageSystem> PopupWidget::messageSystem;

void PopupWidget::SetText(const std::string& _headingText, const std::string& _descriptionText) {
  if (engine::UiText* heading = headingText.Get()) heading->SetText(_headingText);
  if (engine::UiText* description = descriptionText.Get()) description->SetText(_descriptionText);
}

void PopupWidget::ScalePanel(float from, float to) {
  engine::LayoutRect* panel = messagePanel.Get();
  if (panel == nullptr) return;
  engine::Transform& transform = panel->GetTransform();
  // Set at once, so the panel is at its starting size before the tween's first update.
  transform.SetLocalScale({from, from, 1});
  engine::TweenLocalScale(transform, engine::Vec3{to, to, 1}, kAnimationSeconds)
      ->From({from, from, 1})
      .SetUnscaled(true);
}

void PopupWidget::Open(const std::string& heading, const std::string& description, bool pausesGame,
                       bool usePauseDarkener, bool replacingAnotherMesage) {
  usesPauseDarkener = usePauseDarkener;
  if (PauseDarkener* darkener = pauseDarkener.Get()) {
    if (!usePauseDarkener) {
      darkener->GetObject().SetActive(false);
    } else if (replacingAnotherMesage) {
      // The veil of the pop-up before stays up until this one's covers it: no flicker.
      darkener->InstantlyShow();
    } else {
      darkener->Show();
    }
  }
  SetText(heading, description);
  isAnimating = true;
  animatingIn = true;
  pausedGame = pausesGame;
  ScalePanel(0, 1);
  StartRoutine(EndOpening());
}

engine::Routine PopupWidget::EndOpening() {
  // Real time, like the tween, so the wait also ends while the game is paused.
  co_await engine::WaitRealSeconds{kAnimationSeconds};
  isAnimating = false;
}

bool PopupWidget::BeginClose(bool anotherIsWaiting) {
  if (isAnimating) return false;
  isAnimating = true;
  animatingIn = false;
  // With another pop-up waiting the veil stays up for it to take over.
  if (!anotherIsWaiting && usesPauseDarkener) {
    if (PauseDarkener* darkener = pauseDarkener.Get()) darkener->Hide();
  }
  ScalePanel(1, 0);
  StartRoutine(EndClosing());
  return true;
}

engine::Routine PopupWidget::EndClosing() {
  co_await engine::WaitRealSeconds{kAnimationSeconds};
  // Set before Finished, so code that runs from there already sees this pop-up as closed.
  // isAnimating stays true, which keeps further closes out.
  closed_ = true;
  Finished();
}

void PopupWidget::DestroySelf() {
  GetEngine().Destroy(GetObject());
}

}  // namespace handhold
