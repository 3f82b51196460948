// ButtonThatDepressesContentsWhenPressed: a button whose children (its label, its icon) move by
// depressVector while a finger holds it down, so it reads as pressed into the screen. The offset
// is undone by the release, not by the finger leaving.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "engine/ui/ui_button.h"

namespace engine {
class LayoutRect;
}

namespace handhold {

class ButtonThatDepressesContentsWhenPressed : public engine::UiButton {
 public:
  bool depresseed = false;
  // Added to the children's height as authored; negative moves them down.
  float depressionAmount = 11;
  engine::Vec3 depressVector;
  // The button's direct children.
  std::vector<engine::Ref<engine::LayoutRect>> contents;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  void MoveContents(float sign);
};

}  // namespace handhold
