// The pieces screens are authored from: rectangles, pictures, labels, buttons and panels in the
// game's look. A screen template is a few calls of these plus the wiring of its behaviour.
#pragma once

#include <string>

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/text/text_style.h"

namespace engine {
class Canvas;
class LayoutRect;
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

class ButtonThatDepressesContentsWhenPressed;
class ToggleSwitch;

// Where a rectangle sits in its parent (see engine::LayoutRect).
struct UiPlacement {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 anchoredPosition{0, 0};
  engine::Vec2 sizeDelta{100, 100};

  // Over the whole parent, inset by `inset` on every side.
  static UiPlacement Fill(float inset = 0);
  // A fixed size at a point of the parent (anchor 0..1), offset by `offset`.
  static UiPlacement At(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
  // A band across the parent's width at height `anchorY`, pivoted there.
  static UiPlacement Row(float anchorY, float offsetY, float height, float sideInset = 0);
};

enum class ButtonStyle { Primary, Secondary };

engine::LayoutRect& AddRect(engine::SceneObject& parent, const std::string& name,
                            const UiPlacement& placement);
// A picture of the art library on the rectangle, nine-sliced when `corner` is above 0.
engine::UiImage& AddPicture(engine::LayoutRect& rect, const std::string& picture,
                            engine::Vec2 authoredSize, float corner = 0);
// A label filling the rectangle, bold with the dark outline unless asked otherwise.
engine::UiText& AddLabel(engine::LayoutRect& rect, const std::string& text, float size,
                         engine::Color colour, engine::HAlign align = engine::HAlign::Centre,
                         bool bold = true, float outline = 0);
engine::UiText& AddText(engine::SceneObject& parent, const std::string& name,
                        const UiPlacement& placement, const std::string& text, float size,
                        engine::Color colour, engine::HAlign align = engine::HAlign::Centre,
                        bool bold = true, float outline = 0);
// The menus' on/off switch: a 220 x 110 track whose knob slides to the green end when on, and is
// tinted `offColour` when off. It starts off.
ToggleSwitch& AddToggleSwitch(engine::SceneObject& parent, const UiPlacement& placement,
                              engine::Color offColour);
// The dark rounded panel behind menus and pop-ups.
engine::LayoutRect& AddPanel(engine::SceneObject& parent, const std::string& name,
                             const UiPlacement& placement);
// A rounded cartoon button with its label; the label sinks while it is pressed.
ButtonThatDepressesContentsWhenPressed& AddButton(engine::SceneObject& parent,
                                                  const std::string& name,
                                                  const UiPlacement& placement,
                                                  const std::string& label,
                                                  ButtonStyle style = ButtonStyle::Primary);
// The label of a button made by AddButton.
engine::UiText* ButtonLabel(engine::SceneObject& button);

}  // namespace handhold
