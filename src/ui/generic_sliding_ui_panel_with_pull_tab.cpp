/*
 * Adapts the sliding panel so that closing puts away either the whole object or just one chosen
 * object, leaving the tab visible. The base class still moves the pivot; its Update calls the
 * SlideFinished here, which also turns the arrow.
 */
#include "ui/generic_sliding_ui_panel_with_pull_tab.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace handhold {

// May be null when no object is set, so the callers test it.
engine::SceneObject* GenericSlidingUIPanelWithPullTab::HiddenObject() const {
  return hidePulltabWhenClosed ? &GetObject() : objectToDisableWhenHidden.Get();
}

void GenericSlidingUIPanelWithPullTab::SetArrow(bool open) {
  if (engine::LayoutRect* arrow = pullTabImage.Get()) {
    arrow->GetTransform().SetLocalRotation(open ? 180.0f : 0.0f);
  }
}

void GenericSlidingUIPanelWithPullTab::Initialise() {
  // The starting state is not recorded: a reset closes the panel whichever way it started.
  if (currentlyShowing) {
    SetArrow(true);
  } else if (engine::SceneObject* hidden = HiddenObject()) {
    hidden->SetActive(false);
  }
  // Repeats the base setup instead of calling it, because the base would deactivate the whole
  // object, tab included.
  panel = GetObject().GetComponent<engine::LayoutRect>();
  slidesVertically = PanelDockedEdge == DockedEdge::Top || PanelDockedEdge == DockedEdge::Bottom;
  initialised = true;
}

void GenericSlidingUIPanelWithPullTab::SlideIn(bool forceIn) {
  if (!initialised) Initialise();
  if (isAnimating && !forceIn) return;
  if (engine::SceneObject* hidden = HiddenObject()) hidden->SetActive(true);
  GenericSlidingUIPanel::SlideIn(forceIn);
}

void GenericSlidingUIPanelWithPullTab::SlideOut(bool forceOut) {
  GenericSlidingUIPanel::SlideOut(forceOut);
}

// Replaces the base version for the same reason: only HiddenObject is put away.
void GenericSlidingUIPanelWithPullTab::SlideFinished() {
  if (currentlyShowing) {
    SetArrow(true);
    AnimatedIn.Raise();
    return;
  }
  SetArrow(false);
  AnimatedOut.Raise();
  if (engine::SceneObject* hidden = HiddenObject()) hidden->SetActive(false);
}

void GenericSlidingUIPanelWithPullTab::ResetToDefault() {
  GenericSlidingUIPanel::ResetToDefault();
  // The base reset may have deactivated the whole object; it is switched back on before
  // HiddenObject decides what goes.
  GetObject().SetActive(true);
  SetArrow(currentlyShowing);
  if (!currentlyShowing) {
    if (engine::SceneObject* hidden = HiddenObject()) hidden->SetActive(false);
  }
}

}  // namespace handhold
