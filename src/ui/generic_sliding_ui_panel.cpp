/*
 * Slides a panel by moving its pivot between 0 and 1 along one axis. SlideIn and SlideOut only set
 * the target and the state; Update does the moving and calls SlideFinished on arrival. The slide
 * calls initialise first when needed, so they may come before Awake.
 */
#include "ui/generic_sliding_ui_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/layout_rect.h"

namespace handhold {

void GenericSlidingUIPanel::Awake() {
  if (!initialised) Initialise();
}

void GenericSlidingUIPanel::Initialise() {
  if (currentlyShowing) {
    initialShowing = true;
  } else {
    GetObject().SetActive(false);
    initialShowing = false;
  }
  panel = GetObject().GetComponent<engine::LayoutRect>();
  slidesVertically = PanelDockedEdge == DockedEdge::Top || PanelDockedEdge == DockedEdge::Bottom;
  initialised = true;
}

// With the anchors on the left edge, pivot 1 lays the whole panel outside the edge and pivot 0
// inside it. Bottom works alike; right and top are mirrored.
float GenericSlidingUIPanel::ClosedPivot() const {
  switch (PanelDockedEdge) {
    case DockedEdge::Left:
    case DockedEdge::Bottom:
      return 1;
    default:
      return 0;
  }
}

float GenericSlidingUIPanel::OpenPivot() const {
  return 1 - ClosedPivot();
}

float GenericSlidingUIPanel::Pivot() const {
  const engine::LayoutRect* rect = panel.Get();
  if (rect == nullptr) return 0;
  return slidesVertically ? rect->pivot.y : rect->pivot.x;
}

void GenericSlidingUIPanel::SetPivot(float value) {
  if (engine::LayoutRect* rect = panel.Get())
    (slidesVertically ? rect->pivot.y : rect->pivot.x) = value;
}

void GenericSlidingUIPanel::SlideIn(bool forceIn) {
  if (!initialised) Initialise();
  if (isAnimating && !forceIn) return;
  GetObject().SetActive(true);
  // Even a forced slide in starts from fully closed, while SlideOut carries on from the current
  // pivot.
  SetPivot(ClosedPivot());
  pivotTarget = OpenPivot();
  // Changes at the start of the slide, so SlideFinished can tell its direction.
  currentlyShowing = true;
  isAnimating = true;
}

void GenericSlidingUIPanel::SlideOut(bool forceOut) {
  if (!initialised) Initialise();
  if ((isAnimating && !forceOut) || !GetObject().ActiveSelf()) return;
  pivotTarget = ClosedPivot();
  currentlyShowing = false;
  isAnimating = true;
}

void GenericSlidingUIPanel::ShowHide() {
  if (!initialised) Initialise();
  if (isAnimating) return;
  if (currentlyShowing) {
    SlideOut();
  } else {
    SlideIn();
  }
}

void GenericSlidingUIPanel::Update() {
  if (!isAnimating) return;
  const float pivot = Pivot();
  // The clamped step below only reaches the target; the next update sees it here and finishes the
  // slide.
  if (std::fabs(pivot - pivotTarget) <= 0.01f) {
    SetPivot(pivotTarget);
    isAnimating = false;
    SlideFinished();
    return;
  }
  // At 0.2 s a frame of 0.02 s moves the pivot by 0.1, so a full slide takes ten steps.
  const float step = GetTime().UnscaledDeltaTime() / slideDuration;
  SetPivot(pivot < pivotTarget ? std::min(pivotTarget, pivot + step)
                               : std::max(pivotTarget, pivot - step));
}

void GenericSlidingUIPanel::SlideFinished() {
  if (currentlyShowing) {
    AnimatedIn.Raise();
  } else {
    AnimatedOut.Raise();
    GetObject().SetActive(false);
  }
}

void GenericSlidingUIPanel::ResetToDefault() {
  if (!panel) Initialise();
  if (initialShowing) {
    SetPivot(OpenPivot());
    currentlyShowing = true;
  } else {
    pivotTarget = ClosedPivot();
    SetPivot(pivotTarget);
    currentlyShowing = false;
  }
  // A running slide is dropped without raising its event.
  isAnimating = false;
  AnimatedIn.Clear();
  AnimatedOut.Clear();
  if (!initialShowing) GetObject().SetActive(false);
}

}  // namespace handhold
