/*
 * Keeps one static table of text references by group number, shared by all instances and filled as
 * each awakes. Recolouring writes to the texts registered at that moment; the colour is not stored
 * for the group, so a text that awakes later keeps its own.
 */
#include "ui/colour_schemed_tmp.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/ui/ui_text.h"

namespace handhold {

std::vector<std::vector<engine::Ref<engine::UiText>>> ColourSchemedTMP::texts;
engine::Color ColourSchemedTMP::standardColour = engine::Color::White();
engine::Color ColourSchemedTMP::invertedColour{0.1603774f, 0.1603774f, 0.1603774f, 1};

void ColourSchemedTMP::Awake() {
  textComponent = GetObject().GetComponent<engine::UiText>();
  if (textGroup < 0) {
    spdlog::error("ColourSchemedTMP on {} has the group {}; groups count from 0",
                  GetObject().Name(), textGroup);
    return;
  }
  // A group index past the next one creates the groups in between, so it never reads out of range.
  const auto group = static_cast<size_t>(textGroup);
  if (texts.size() <= group) texts.resize(group + 1);
  texts[group].push_back(textComponent);
}

void ColourSchemedTMP::UpdateGroupColour(int groupIndex, engine::Color colour) {
  // The table starts empty and a full clear empties it again, so even group 0 is refused until a
  // text awakes.
  if (groupIndex < 0 || static_cast<size_t>(groupIndex) >= texts.size()) {
    spdlog::error(
        "ColourSchemedTMP.UpdateGroupColour is trying to access a group that doesn't exist");
    return;
  }
  for (const auto& ref : texts[static_cast<size_t>(groupIndex)]) {
    if (engine::UiText* text = ref.Get()) text->color = colour;
  }
}

void ColourSchemedTMP::SetSimpleColourInvertedState(bool invert, int groupIndex) {
  UpdateGroupColour(groupIndex, invert ? invertedColour : standardColour);
}

// Unlisted groups are emptied in place, not erased, so the kept ones hold their index: keeping 1
// of three groups empties 0 and 2.
void ColourSchemedTMP::ClearCache(const std::vector<int>& groupIndexesToKeep) {
  if (groupIndexesToKeep.empty()) {
    texts.clear();
    return;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    if (std::ranges::find(groupIndexesToKeep, static_cast<int>(i)) == groupIndexesToKeep.end()) {
      texts[i].clear();
    }
  }
}

}  // namespace handhold
