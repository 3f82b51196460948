/*
 * Builds interface pieces in small steps: a placement is copied onto a new child rectangle,
 * pictures and labels are added to that rectangle, and panels, buttons and switches combine these.
 * Pictures are made for the canvas above them, so the parent must already hang under a canvas when
 * a piece with a picture is built. The builders return what they made, so callers can adjust it
 * afterwards.
 */
#include "content/screens/screen_parts.h"

#include <spdlog/spdlog.h>

#include "content/screens/screen_style.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_art.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/toggle_switch.h"

namespace handhold {

namespace style = screen_style;

// With the anchors on opposite corners, sizeDelta is added to the parent's size: an inset of 20
// gives -40, so a parent 1080 wide yields 1040, 20 in from each side.
UiPlacement UiPlacement::Fill(float inset) {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

// Both anchors are the same point, so sizeDelta is the size itself, and the centred pivot makes
// `offset` lead to the rectangle's centre, not to a corner.
UiPlacement UiPlacement::At(engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  return {anchor, anchor, {0.5f, 0.5f}, offset, size};
}

// Stretches across the parent but keeps a fixed height. Row(1, -80, 60, 40) has its centre 80
// below the parent's top, so it covers 50 to 110 below it, 40 in from each side.
UiPlacement UiPlacement::Row(float anchorY, float offsetY, float height, float sideInset) {
  return {{0, anchorY}, {1, anchorY}, {0.5f, 0.5f}, {0, offsetY}, {-2 * sideInset, height}};
}

engine::LayoutRect& AddRect(engine::SceneObject& parent, const std::string& name,
                            const UiPlacement& placement) {
  engine::SceneObject& object = parent.GetEngine().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::LayoutRect>();
  rect.anchorMin = placement.anchorMin;
  rect.anchorMax = placement.anchorMax;
  rect.pivot = placement.pivot;
  rect.anchoredPosition = placement.anchoredPosition;
  rect.sizeDelta = placement.sizeDelta;
  return rect;
}

engine::UiImage& AddPicture(engine::LayoutRect& rect, const std::string& picture,
                            engine::Vec2 authoredSize, float corner) {
  auto& image = rect.GetObject().AddComponent<engine::UiImage>();
  const engine::Canvas* canvas = rect.GetCanvas();
  // The image component has been added by this point, so callers still get a usable reference,
  // only with no sprite set.
  if (canvas == nullptr) {
    spdlog::error("The picture {} on {} has no canvas above it; build it under a canvas", picture,
                  rect.GetObject().Name());
    return image;
  }
  // The border and the image type below must follow the same test, so that a sliced image has a
  // border to slice by.
  const engine::UiBorder border = corner > 0 ? engine::UiBorder::All(corner) : engine::UiBorder{};
  image.sprite = engine::MakeUiSprite(*canvas, picture, authoredSize, border);
  image.type = corner > 0 ? engine::ImageType::Sliced : engine::ImageType::Simple;
  return image;
}

engine::UiText& AddLabel(engine::LayoutRect& rect, const std::string& text, float size,
                         engine::Color colour, engine::HAlign align, bool bold, float outline) {
  auto& label = rect.GetObject().AddComponent<engine::UiText>();
  label.text = text;
  label.fontSize = size;
  label.fontWeight = bold ? engine::FontWeight::Bold : engine::FontWeight::Regular;
  label.color = colour;
  label.alignment = align;
  label.verticalAlignment = engine::VAlign::Middle;
  label.outlineWidth = outline;
  label.outlineColor = style::kOutline;
  return label;
}

engine::UiText& AddText(engine::SceneObject& parent, const std::string& name,
                        const UiPlacement& placement, const std::string& text, float size,
                        engine::Color colour, engine::HAlign align, bool bold, float outline) {
  return AddLabel(AddRect(parent, name, placement), text, size, colour, align, bold, outline);
}

ToggleSwitch& AddToggleSwitch(engine::SceneObject& parent, const UiPlacement& placement,
                              engine::Color offColour) {
  engine::LayoutRect& track = AddRect(parent, "Toggle", placement);
  AddPicture(track, "ui/toggle_track", {220, 110});
  // The knob hangs from the track's left edge, and its x of 55 or 165 on a 220 wide track is
  // equally far from either end. Being 96 wide, it covers 7 to 103 when off and 117 to 213 when
  // on. These numbers do not scale with `placement`, so the track should be 220 wide.
  engine::LayoutRect& knob =
      AddRect(track.GetObject(), "Knob", UiPlacement::At({0, 0.5f}, {55, 3}, {96, 96}));
  AddPicture(knob, "ui/toggle_knob", {96, 96});
  track.GetObject().AddComponent<engine::UiButton>().targetGraphic =
      track.GetObject().GetComponent<engine::UiImage>();
  auto& toggle = track.GetObject().AddComponent<ToggleSwitch>();
  toggle.movingPiece = &knob;
  toggle.movingPieceImage = knob.GetObject().GetComponent<engine::UiImage>();
  toggle.offPos = 55;
  toggle.onPos = 165;
  toggle.offColour = offColour;
  toggle.onColour = screen_style::kGood;
  // Comes last, once the knob, its two positions and both colours are set.
  toggle.SetInitialState(false);
  return toggle;
}

engine::LayoutRect& AddPanel(engine::SceneObject& parent, const std::string& name,
                             const UiPlacement& placement) {
  engine::LayoutRect& rect = AddRect(parent, name, placement);
  AddPicture(rect, "ui/panel", {style::kPanelArtWidth, style::kPanelArtHeight},
             style::kPanelCorner);
  return rect;
}

ButtonThatDepressesContentsWhenPressed& AddButton(engine::SceneObject& parent,
                                                  const std::string& name,
                                                  const UiPlacement& placement,
                                                  const std::string& label, ButtonStyle look) {
  engine::LayoutRect& rect = AddRect(parent, name, placement);
  const bool primary = look == ButtonStyle::Primary;
  AddPicture(rect, primary ? "ui/button" : "ui/button_secondary",
             {style::kButtonArtWidth, style::kButtonArtHeight}, style::kButtonCorner);
  // The picture's body sits above its drop shadow: the label centres on the body.
  UiPlacement caption = UiPlacement::Fill(0);
  // Lifts the label by 4 and keeps it 20 clear of each side.
  caption.anchoredPosition = {0, 4};
  caption.sizeDelta = {-40, 0};
  engine::LayoutRect& text = AddRect(rect.GetObject(), "Label", caption);
  // Primary buttons carry dark text with an outline width of 0, secondary ones light text with the
  // dark outline.
  AddLabel(text, label, style::kButtonTextSize, primary ? style::kOutline : style::kText,
           engine::HAlign::Centre, true, primary ? 0 : style::kTextOutline)
      .wrap = false;
  auto& button = rect.GetObject().AddComponent<ButtonThatDepressesContentsWhenPressed>();
  button.depressionAmount = style::kButtonDepression;
  return button;
}

// Looks only at direct children and takes the first one named "Label", the name AddButton gives.
// The result is null when there is none, and renaming the label there would break this lookup.
engine::UiText* ButtonLabel(engine::SceneObject& button) {
  for (const auto& child : button.Children()) {
    if (child->Name() == "Label") return child->GetComponent<engine::UiText>();
  }
  return nullptr;
}

}  // namespace handhold
