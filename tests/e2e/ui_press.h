// ShowsLabel and PressControl: what a player sees and taps. PressControl: a finger lands on and
// lifts from the on-screen control showing `label` (a button whose caption reads so), the way a
// player taps it. Returns false when no such label is on screen.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_text.h"
#include "support/test_engine.h"

namespace handhold::test {

// Whether a label reading `label` is on screen.
inline bool ShowsLabel(engine::test::TestEngine& t, const std::string& label) {
  for (const engine::UiText* text : t.GetEngine().FindComponents<engine::UiText>()) {
    if (text->text == label) return true;
  }
  return false;
}

inline bool PressControl(engine::test::TestEngine& t, const std::string& label) {
  for (engine::UiText* text : t.GetEngine().FindComponents<engine::UiText>()) {
    if (text->text != label) continue;
    const auto* rect = text->GetObject().GetComponent<engine::LayoutRect>();
    if (rect == nullptr) continue;
    const auto corners = rect->ScreenCorners();
    engine::Vec2 centre{0, 0};
    for (const engine::Vec2& c : corners) centre = centre + c * 0.25f;
    t.TouchDown(9, centre);
    t.TouchUp(9, centre);
    return true;
  }
  return false;
}

}  // namespace handhold::test
