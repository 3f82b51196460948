/*
 * Runs the pop-up from opening to answer. Init, which the creator must call, saves the flag,
 * darkens the background and grows the panel, and EndOpening then unlocks the buttons.
 * GiveResponse either enters the tutorial or shrinks the panel and destroys the object.
 */
#include "screens/welcome_ui.h"

#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/layout_rect.h"
#include "ui/pause_darkener.h"

namespace handhold {

void WelcomeUI::ScalePanel(float from, float to) {
  engine::LayoutRect* panel = messagePanel.Get();
  if (panel == nullptr) return;
  engine::Transform& transform = panel->GetTransform();
  transform.SetLocalScale({from, from, 1});
  // Unscaled, to match the real-time waits in EndOpening and DestroyAfterClosing, which use the
  // same duration.
  engine::TweenLocalScale(transform, engine::Vec3{to, to, 1}, kAnimationSeconds)
      ->From({from, from, 1})
      .SetUnscaled(true);
}

void WelcomeUI::Init() {
  if (Main* main = Main::instance.Get()) {
    main->getPlayerData().introMessageShown = true;
    main->SavePlayerData();
  }
  if (PauseDarkener* darkener = pauseDarkener.Get()) darkener->Show();
  isAnimating = true;
  animatingIn = true;
  ScalePanel(0, 1);
  StartRoutine(EndOpening());
}

engine::Routine WelcomeUI::EndOpening() {
  co_await engine::WaitRealSeconds{kAnimationSeconds};
  isAnimating = false;
}

void WelcomeUI::GiveResponse(bool confirm) {
  if (isAnimating) return;
  // Nothing clears this again after an answer, so a second press is ignored while the panel closes
  // or the scene changes.
  isAnimating = true;
  animatingIn = false;
  if (confirm) {
    Main* main = Main::instance.Get();
    if (main == nullptr) return;
    main->currentGameMode = GameMode::Tutorial;
    Main::SetRandomiserSeedOffset("Tutorial");
    // The pop-up goes with the scene.
    main->EnterScene(Main::kGameScene);
    return;
  }
  if (PauseDarkener* darkener = pauseDarkener.Get()) darkener->Hide();
  ScalePanel(1, 0);
  StartRoutine(DestroyAfterClosing());
}

engine::Routine WelcomeUI::DestroyAfterClosing() {
  // Destroying at once would cut off the shrink that GiveResponse has just started.
  co_await engine::WaitRealSeconds{kAnimationSeconds};
  GetEngine().Destroy(GetObject());
}

}  // namespace handhold
