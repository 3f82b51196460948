// ColourSchemedTMP: beside a text, puts it in a numbered colour group, so a whole group of labels
// can be recoloured at once (light text on a dark backdrop, or dark on light).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace engine {
class UiText;
}

namespace handhold {

class ColourSchemedTMP : public engine::Component {
 public:
  // Group i's texts; a destroyed text reads empty and is skipped.
  static std::vector<std::vector<engine::Ref<engine::UiText>>> texts;
  static engine::Color standardColour;
  static engine::Color invertedColour;

  engine::Ref<engine::UiText> textComponent;
  int textGroup = 0;

  static void UpdateGroupColour(int groupIndex, engine::Color colour);
  static void SetSimpleColourInvertedState(bool invert, int groupIndex = 0);
  // With nothing to keep every group goes; otherwise the groups not listed are emptied.
  static void ClearCache(const std::vector<int>& groupIndexesToKeep);

 protected:
  void Awake() override;
};

}  // namespace handhold
