// GenericSlidingUIPanel: a small panel that slides in from one screen edge and back out by moving
// its pivot, every frame on real time, independent of the widget manager. A slide asked for while
// one runs is ignored unless forced. The panel's anchors sit on its edge (scene layout).
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class LayoutRect;
}

namespace handhold {

enum class DockedEdge { Left, Right, Top, Bottom };

class GenericSlidingUIPanel : public engine::Component {
 public:
  DockedEdge PanelDockedEdge = DockedEdge::Bottom;
  engine::Event<> AnimatedIn;
  engine::Event<> AnimatedOut;
  // Its own rectangle.
  engine::Ref<engine::LayoutRect> panel;
  // Open (or opening); set in the scene for a panel that starts open.
  bool currentlyShowing = false;
  bool isAnimating = false;
  float pivotTarget = 0;
  bool slidesVertically = false;
  // For a full slide, pivot 0 to 1.
  float slideDuration = 0.2f;
  bool initialised = false;
  bool initialShowing = false;

  virtual void Initialise();
  virtual void SlideIn(bool forceIn = false);
  virtual void SlideOut(bool forceOut = false);
  virtual void ResetToDefault();
  void ShowHide();
  bool IsShowing() const { return currentlyShowing; }

  // The pivot along the sliding axis when closed and when open.
  float ClosedPivot() const;
  float OpenPivot() const;
  float Pivot() const;

 protected:
  void Awake() override;
  void Update() override;
  // A slide has reached its target: raises AnimatedIn, or AnimatedOut and puts the panel away.
  virtual void SlideFinished();
  void SetPivot(float value);
};

}  // namespace handhold
