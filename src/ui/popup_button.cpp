/*
 * Builds one paused scale sequence in Awake and reuses it in both directions: showing restarts it,
 * hiding plays it backwards. Both calls do nothing until Awake has made the sequence.
 */
#include "ui/popup_button.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace handhold {

void PopupButton::Awake() {
  engine::Transform& transform = GetTransform();
  auto grow = engine::TweenLocalScale(transform, engine::Vec3{1, 1, 1}, kAppearSeconds);
  grow->From({0, 0, 1});
  buttonAppearSequence = engine::TweenSystem::Of(GetEngine()).CreateSequence(*this);
  buttonAppearSequence->Append(grow);
  buttonAppearSequence->SetUnscaled(true);
  // Kept after it finishes, since later shows and hides play this same sequence.
  buttonAppearSequence->SetAutoKill(false);
  buttonAppearSequence->Pause();
  // The sequence is paused, so the hidden starting size is set by hand.
  transform.SetLocalScale({0, 0, 1});
}

void PopupButton::ShowButton() {
  if (buttonAppearSequence) buttonAppearSequence->Restart();
}

void PopupButton::HideButton() {
  if (buttonAppearSequence) buttonAppearSequence->PlayBackwards();
}

}  // namespace handhold
