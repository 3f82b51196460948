/*
 * Passes a button's click on to the GenericBackButton of the UiWidget it belongs to.
 */
#include "ui/back_button.h"

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "ui/ui_widget.h"

namespace handhold {

void BackButton::Awake() {
  // A parent set beforehand is kept; the search upwards runs only when the reference is empty.
  if (!parentUiWidget) parentUiWidget = GetObject().GetComponentInParent<UiWidget>();
  if (auto* button = GetObject().GetComponent<engine::UiButton>()) {
    button->onClick.Subscribe(this, &BackButton::GenericBackButton);
  }
}

void BackButton::GenericBackButton() {
  UiWidget* widget = parentUiWidget.Get();
  if (widget == nullptr) {
    spdlog::error("Back button can't find a parent uiwidget :(");
    return;
  }
  widget->GenericBackButton();
}

}  // namespace handhold
