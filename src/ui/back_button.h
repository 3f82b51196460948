// BackButton: sits on a button and sends its screen back to the previous one when clicked.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace handhold {

class UiWidget;

class BackButton : public engine::Component {
 public:
  // The nearest UiWidget above the button when left empty.
  engine::Ref<UiWidget> parentUiWidget;

  void GenericBackButton();

 protected:
  void Awake() override;
};

}  // namespace handhold
