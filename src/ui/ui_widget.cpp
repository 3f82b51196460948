/*
 * Runs a screen's show and hide transitions and what follows them. SetupAnimations prepares the
 * rectangle and builds two reusable sequences; Show and Hide then restart one and pause the other,
 * or jump straight to the end pose. widgetIsShowing changes as soon as a request is accepted,
 * while widgetIsAnimating stays true until the completion callback, and UiManager reads it to
 * refuse requests in between. A finished hide ends in EndHidden, which destroys or deactivates the
 * object. The button handlers pass navigation on to UiManager.
 */
#include "ui/ui_widget.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/ui_manager.h"

namespace handhold {

namespace {

using engine::Vec3;

// A tween that starts from a fixed value, so a replay always runs the whole way.
template <class P, class T>
P Starting(P tween, T start) {
  tween->From(start);
  return tween;
}

bool IsEdgeSlide(UiTransitionType type) {
  return type == UiTransitionType::LeftEdgeSlide || type == UiTransitionType::RightEdgeSlide ||
         type == UiTransitionType::TopEdgeSlide || type == UiTransitionType::BottomEdgeSlide;
}

bool SlidesVertically(UiTransitionType type) {
  return type == UiTransitionType::TopEdgeSlide || type == UiTransitionType::BottomEdgeSlide;
}

// The anchor of the edge a slide comes from, and the pivot off screen (hidden) and on it.
struct SlidePoses {
  // Anchor and pivot values are fractions along the slide's axis: 0 is left or bottom, 1 is right
  // or top.
  float edge;
  float hiddenPivot;
  float shownPivot;
};

// With the anchor on an edge, the pivot alone decides which side of it the screen lies on. For a
// left slide of a screen 200 wide, pivot 1 spans -200 to 0, outside the parent, and pivot 0 spans
// 0 to 200, inside it. The default case serves BottomEdgeSlide, the one edge slide not listed.
SlidePoses PosesOf(UiTransitionType type) {
  switch (type) {
    case UiTransitionType::LeftEdgeSlide:
      return {0, 1, 0};
    case UiTransitionType::RightEdgeSlide:
      return {1, 0, 1};
    case UiTransitionType::TopEdgeSlide:
      return {1, 0, 1};
    default:
      return {0, 1, 0};
  }
}

// The axis that expands starts at 0 and the others stay at 1. Both centre expands share the
// default, which shrinks width and height together.
Vec3 HiddenScale(UiTransitionType type) {
  switch (type) {
    case UiTransitionType::HozizontalExpand:
      return {0, 1, 1};
    case UiTransitionType::VerticalExpand:
      return {1, 0, 1};
    default:
      return {0, 0, 1};
  }
}

}  // namespace

void UiWidget::Awake() {
  // The type must be settled before SetupAnimations, which builds the sequences and anchors for
  // it.
  if (useDefaultTransition) transitionType = UiManager::defaultTransitionType;
  SetupAnimations();
}

void UiWidget::SetupAnimations() {
  if (!rectTransform) rectTransform = GetObject().GetComponent<engine::LayoutRect>();
  engine::LayoutRect* rect = rectTransform.Get();
  // Returning here leaves animationsSetup false, so the next Show or Hide tries the setup again.
  if (rect == nullptr) {
    spdlog::error("UiWidget on {} has no LayoutRect; give the screen's root one",
                  GetObject().Name());
    return;
  }
  // A screen stretched over its parent keeps its size once it is tied to one edge. The parent's
  // size is in canvas units, the same units as the offsets.
  const engine::LayoutRect* parent = rect->ParentRect();
  // Without a parent rectangle, the size minus sizeDelta gives the area the anchors span, which on
  // a stretched axis is the parent's size.
  const engine::Vec2 parentSize =
      parent != nullptr ? parent->Size() : rect->Size() - rect->sizeDelta;
  // Measured before the anchors are changed below; 0 marks an axis that is not stretched. A parent
  // 720 high with a sizeDelta.y of -20 gives 700.
  const float stretchedHeight =
      rect->anchorMin.y == 0 && rect->anchorMax.y == 1 ? parentSize.y + rect->sizeDelta.y : 0;
  const float stretchedWidth =
      rect->anchorMin.x == 0 && rect->anchorMax.x == 1 ? parentSize.x + rect->sizeDelta.x : 0;

  engine::TweenSystem& tweens = engine::TweenSystem::Of(GetEngine());
  // The setup can run again, so sequences from an earlier run are stopped before they are
  // replaced.
  if (showAnimation) showAnimation->Kill();
  if (hideAnimation) hideAnimation->Kill();
  showAnimation = tweens.CreateSequence(*this);
  hideAnimation = tweens.CreateSequence(*this);
  const float d = animationDuration;
  engine::Transform& transform = GetTransform();

  if (IsEdgeSlide(transitionType)) {
    const SlidePoses poses = PosesOf(transitionType);
    if (SlidesVertically(transitionType)) {
      // Both anchors meet on the edge and the offset is cleared, so the pivot sits exactly on that
      // edge and the slide needs to move nothing else.
      rect->anchorMin.y = rect->anchorMax.y = poses.edge;
      rect->pivot.y = poses.hiddenPivot;
      rect->anchoredPosition.y = 0;
      showAnimation->Append(
          Starting(engine::TweenPivotY(*rect, poses.shownPivot, d), poses.hiddenPivot));
      hideAnimation->Append(
          Starting(engine::TweenPivotY(*rect, poses.hiddenPivot, d), poses.shownPivot));
    } else {
      rect->anchorMin.x = rect->anchorMax.x = poses.edge;
      rect->pivot.x = poses.hiddenPivot;
      rect->anchoredPosition.x = 0;
      showAnimation->Append(
          Starting(engine::TweenPivotX(*rect, poses.shownPivot, d), poses.hiddenPivot));
      hideAnimation->Append(
          Starting(engine::TweenPivotX(*rect, poses.hiddenPivot, d), poses.shownPivot));
    }
    // With its anchors together, an axis no longer takes its size from the parent, so the measured
    // size is written back. Otherwise the screen would be left with just its sizeDelta, -20 in the
    // example above.
    if (stretchedWidth != 0)
      rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, stretchedWidth);
    if (stretchedHeight != 0)
      rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, stretchedHeight);
  } else {
    // Scaling works about the pivot, so it has to be in the middle for the screen to grow from its
    // centre.
    rect->pivot = {0.5f, 0.5f};
    const Vec3 hidden = HiddenScale(transitionType);
    const Vec3 shown{1, 1, 1};
    // Overshoots to 1.1 and settles back. At a duration of 0.3 the growth takes 0.24 seconds and
    // the settling 0.06; the hide plays the same two steps in reverse.
    if (transitionType == UiTransitionType::CentreOverExpand) {
      const Vec3 over{1.1f, 1.1f, 1};
      showAnimation->Append(Starting(engine::TweenLocalScale(transform, over, 0.8f * d), hidden));
      showAnimation->Append(Starting(engine::TweenLocalScale(transform, shown, 0.2f * d), over));
      hideAnimation->Append(Starting(engine::TweenLocalScale(transform, over, 0.2f * d), shown));
      hideAnimation->Append(Starting(engine::TweenLocalScale(transform, hidden, 0.8f * d), over));
    } else {
      showAnimation->Append(Starting(engine::TweenLocalScale(transform, shown, d), hidden));
      hideAnimation->Append(Starting(engine::TweenLocalScale(transform, hidden, d), shown));
    }
  }
  // Unscaled time keeps the transitions running when the time scale is 0. Auto-kill is off so that
  // a finished sequence can be restarted, and the pause stops both from playing before they are
  // asked for.
  for (const auto& sequence : {showAnimation, hideAnimation}) {
    sequence->SetUnscaled(true);
    sequence->SetAutoKill(false);
    sequence->Pause();
  }
  showAnimation->OnComplete([this] { ShowAnimOver(); });
  hideAnimation->OnComplete([this] { HideAnimOver(); });
  PutInHiddenPose();
  animationsSetup = true;
}

// Must match the end of showAnimation, since an instant show uses it in place of the sequence.
void UiWidget::PutInShownPose() {
  engine::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return;
  if (IsEdgeSlide(transitionType)) {
    const float pivot = PosesOf(transitionType).shownPivot;
    (SlidesVertically(transitionType) ? rect->pivot.y : rect->pivot.x) = pivot;
  } else {
    GetTransform().SetLocalScale({1, 1, 1});
  }
}

void UiWidget::PutInHiddenPose() {
  engine::LayoutRect* rect = rectTransform.Get();
  if (rect == nullptr) return;
  if (IsEdgeSlide(transitionType)) {
    const float pivot = PosesOf(transitionType).hiddenPivot;
    (SlidesVertically(transitionType) ? rect->pivot.y : rect->pivot.x) = pivot;
  } else {
    GetTransform().SetLocalScale(HiddenScale(transitionType));
  }
}

void UiWidget::Show(bool showInstantly) {
  if (!animationsSetup) SetupAnimations();
  // A repeated Show changes nothing, so a running transition is not started over.
  if (widgetIsShowing) return;
  widgetIsShowing = true;
  // Set at the request, not when the sequence starts, so a delayed show counts as animating while
  // it waits.
  widgetIsAnimating = true;
  // A hide still running would otherwise finish later and take the screen away while it reads
  // as showing.
  if (hideAnimation) hideAnimation->Pause();
  if (!showInstantly) {
    if (delayBeforeShowing) {
      // A wait left from an earlier show is stopped first, or the sequence could be restarted
      // twice.
      StopRoutine(delayedShow_);
      delayedShow_ = StartRoutine(ShowAfterDelay());
    } else if (showAnimation) {
      showAnimation->Restart();
    }
    return;
  }
  StopRoutine(delayedShow_);
  if (showAnimation) showAnimation->Pause();
  PutInShownPose();
  widgetIsAnimating = false;
}

engine::Routine UiWidget::ShowAfterDelay() {
  // Counts real time, so it also ends while the game is paused. With a duration of 0.3 the screen
  // starts to move after 0.3 seconds and is fully shown after about 0.6.
  co_await engine::WaitRealSeconds{animationDuration};
  if (showAnimation) showAnimation->Restart();
}

void UiWidget::Hide(bool hideInstantly, bool destroy) {
  if (!animationsSetup) SetupAnimations();
  // Leaves before destroyWhenHidden is written, so a second Hide during the transition does not
  // change how the first one will end.
  if (!widgetIsShowing) return;
  widgetIsShowing = false;
  widgetIsAnimating = true;
  destroyWhenHidden = destroy;
  // Likewise a show still running, or waiting for its delay, must not bring the screen back.
  StopRoutine(delayedShow_);
  if (showAnimation) showAnimation->Pause();
  if (!hideInstantly && hideAnimation) {
    // The rest of the work waits for HideAnimOver; the instant path below does the same steps at
    // once.
    hideAnimation->Restart();
    return;
  }
  if (hideAnimation) hideAnimation->Pause();
  PutInHiddenPose();
  widgetIsAnimating = false;
  EndHidden();
}

void UiWidget::ShowAnimOver() {
  widgetIsAnimating = false;
}

void UiWidget::HideAnimOver() {
  widgetIsAnimating = false;
  EndHidden();
}

// A deactivated screen keeps its state and is switched on again by UiManager when its type is next
// shown; Show does not activate the object itself.
void UiWidget::EndHidden() {
  if (destroyWhenHidden) {
    GetEngine().Destroy(GetObject());
  } else {
    GetObject().SetActive(false);
  }
}

void UiWidget::GenericBackButton() {
  UiManager* manager = UiManager::instance.Get();
  if (manager == nullptr) {
    spdlog::error("UiWidget {}: no UiManager to go back with; add one to the scene",
                  GetObject().Name());
    return;
  }
  bool nothingToReturnTo = false;
  // The answer in nothingToReturnTo is not used: on the first screen the button simply leaves it
  // open.
  manager->ReturnToPreviousWidget(GetObject(), nothingToReturnTo, false);
}

void UiWidget::GoToMenu(UiWidgetType menuToGoTo) {
  UiManager* manager = UiManager::instance.Get();
  if (manager == nullptr) {
    spdlog::error("UiWidget {}: no UiManager to show {}; add one to the scene", GetObject().Name(),
                  UiWidgetTypeName(menuToGoTo));
    return;
  }
  // ignoreIdleState is false, so a press during a transition is dropped and a quick double press
  // does not open two screens.
  manager->ShowUI(menuToGoTo, false, true, false);
}

}  // namespace handhold
