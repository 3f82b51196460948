// IManagedUi: what the widget manager drives on a screen. UiWidget implements it; the manager finds
// it on a screen's root object.
#pragma once

namespace handhold {

class IManagedUi {
 public:
  virtual ~IManagedUi() = default;
  // Fills the screen's content; called before every show by type.
  virtual void Initialise() = 0;
  virtual void Show(bool showInstantly) = 0;
  virtual void Hide(bool hideInstantly, bool destroyWhenHidden) = 0;
  virtual bool isShowing() const = 0;
  virtual void setIsShowing(bool showing) = 0;
  virtual bool animationHasBeenSetup() const = 0;
  virtual void setAnimationHasBeenSetup(bool setup) = 0;
  // From a show or hide request until its animation ends.
  virtual bool isAnimating() const = 0;
};

}  // namespace handhold
