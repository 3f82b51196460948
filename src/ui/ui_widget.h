// UiWidget: the base of every managed screen: a rectangle on the interface canvas shown and hidden
// by a short transition on real time, so menus work while the game is paused. Its show and hide
// sequences are built once, kept paused and replayed. Screen classes derive from it and override
// Initialise, which fills their content before every show by type.
//
// Asking for the opposite of a transition that is still running stops that transition first, so a
// screen shown again while it is hiding stays up, and one hidden while it is showing goes.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec2.h"
#include "ui/managed_ui.h"
#include "ui/ui_transition_type.h"
#include "ui/ui_widget_type.h"

namespace engine {
class LayoutRect;
class Sequence;
}  // namespace engine

namespace handhold {

class UiWidget : public engine::Component, public IManagedUi {
 public:
  bool widgetIsShowing = false;
  bool widgetIsAnimating = false;
  bool animationsSetup = false;
  // Set by each Hide: destroy (true) or deactivate the object at the end of the hide.
  bool destroyWhenHidden = false;
  // Its own rectangle when left empty.
  engine::Ref<engine::LayoutRect> rectTransform;
  std::shared_ptr<engine::Sequence> showAnimation;
  std::shared_ptr<engine::Sequence> hideAnimation;
  UiTransitionType transitionType = UiTransitionType::BottomEdgeSlide;
  // Takes UiManager::defaultTransitionType when created.
  bool useDefaultTransition = true;
  // An animated show waits one animationDuration before it starts.
  bool delayBeforeShowing = false;
  float animationDuration = 0.3f;

  void Show(bool showInstantly) override;
  void Hide(bool hideInstantly, bool destroyWhenHidden) override;
  bool isShowing() const override { return widgetIsShowing; }
  void setIsShowing(bool showing) override { widgetIsShowing = showing; }
  bool animationHasBeenSetup() const override { return animationsSetup; }
  void setAnimationHasBeenSetup(bool setup) override { animationsSetup = setup; }
  bool isAnimating() const override { return widgetIsAnimating; }
  void Initialise() override {}

  // Builds the two sequences for transitionType and leaves the rectangle in its hidden pose.
  void SetupAnimations();
  void HideAnimOver();
  void ShowAnimOver();
  engine::Routine ShowAfterDelay();
  // For back buttons: the manager's ReturnToPreviousWidget from this screen.
  void GenericBackButton();
  // For menu buttons: the manager shows that screen in place of this one.
  void GoToMenu(UiWidgetType menuToGoTo);

 protected:
  void Awake() override;

 private:
  void PutInShownPose();
  void PutInHiddenPose();
  void EndHidden();

  engine::RoutineId delayedShow_ = 0;
};

}  // namespace handhold
