/*
 * Shifts a button's contents while it is held and puts them back on release, around the normal
 * UiButton handling. Awake collects the children to move, and the depresseed flag pairs each shift
 * with one return.
 */
#include "ui/button_that_depresses_contents_when_pressed.h"

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"

namespace handhold {

void ButtonThatDepressesContentsWhenPressed::Awake() {
  engine::UiButton::Awake();
  if (GetObject().GetComponent<engine::LayoutGroup>() != nullptr) {
    spdlog::warn(
        "ButtonThatDepressesContentsWhenPressed should not be used on same object that contains "
        "layout group :(");
  }
  depressVector = {0, depressionAmount, 0};
  contents.clear();
  for (const auto& child : GetObject().Children()) {
    // Only direct children present at Awake are collected; ones added later do not move with the
    // press.
    if (auto* rect = child->GetComponent<engine::LayoutRect>()) contents.emplace_back(rect);
  }
}

// Interface objects are placed by their rectangles, not their transforms: the offset goes there.
void ButtonThatDepressesContentsWhenPressed::MoveContents(float sign) {
  for (const auto& ref : contents) {
    if (engine::LayoutRect* rect = ref.Get()) {
      // Adds an offset instead of storing positions: with a depressionAmount of -5, a child at y
      // 20 goes to 15 and back to 20.
      rect->anchoredPosition.x += sign * depressVector.x;
      rect->anchoredPosition.y += sign * depressVector.y;
    }
  }
}

void ButtonThatDepressesContentsWhenPressed::OnPointerDown(const engine::PointerEvent& event) {
  // A second press before a release would otherwise shift the contents twice, with only one shift
  // undone.
  if (!depresseed) {
    MoveContents(1);
    depresseed = true;
  }
  engine::UiButton::OnPointerDown(event);
}

void ButtonThatDepressesContentsWhenPressed::OnPointerUp(const engine::PointerEvent& event) {
  if (depresseed) {
    MoveContents(-1);
    depresseed = false;
  }
  engine::UiButton::OnPointerUp(event);
}

}  // namespace handhold
