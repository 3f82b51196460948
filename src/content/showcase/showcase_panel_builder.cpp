/*
 * Builds the panel's object tree in code and returns the component that drives it. Small helpers
 * each create child objects with a LayoutRect and hang pictures, text or a control on them;
 * horizontal groups set the controls side by side and a vertical group stacks the rows. Slider and
 * toggle take their starting values without notifying, and the logic component comes last, once
 * the controls it refers to exist.
 */
#include "content/showcase/showcase_panel_builder.h"

#include <string>

#include "content/showcase/nearest_ui_sprite.h"
#include "content/showcase/periodic_shake.h"
#include "content/showcase/showcase_layout.h"
#include "content/showcase/showcase_panel.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/ui_art.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace handhold {

namespace {

using Layout = ShowcaseLayout;

// The defaults describe a 100 by 100 box centred on its parent, so a call names just the fields
// that differ. Calls that list values without names depend on the order of these fields.
struct RectSpec {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 anchoredPosition{0, 0};
  engine::Vec2 sizeDelta{100, 100};
};

// Anchors on the parent's opposite corners with no size delta: the rect takes the parent's full
// size.
constexpr RectSpec kFill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// Creates the child and copies the placement into its new rect. Callers go through the rect's
// GetObject() to add components or further children.
engine::LayoutRect& AddRect(engine::SceneObject& parent, const std::string& name,
                            const RectSpec& placement) {
  engine::SceneObject& object = parent.GetEngine().CreateObject(name, &parent);
  auto& rect = object.AddComponent<engine::LayoutRect>();
  rect.anchorMin = placement.anchorMin;
  rect.anchorMax = placement.anchorMax;
  rect.pivot = placement.pivot;
  rect.anchoredPosition = placement.anchoredPosition;
  rect.sizeDelta = placement.sizeDelta;
  return rect;
}

// A row of the panel: the column sizes its width, the row keeps its height.
engine::LayoutRect& AddRow(engine::SceneObject& column, const std::string& name, float height) {
  engine::LayoutRect& row =
      AddRect(column, name, {{0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, height}});
  auto& group = row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
  group.spacing = 40;
  group.childAlignment = engine::ChildAlignment::MiddleLeft;
  return row;
}

// Border decides both the sprite and the image type, so the two agree: above 0 gives a sliced
// picture that stretches between its borders, 0 a simple one. The authored size is the picture's
// own and may differ from the rect, as with the 480 by 140 button art in a 380 by 130 box.
engine::UiImage& AddImage(engine::LayoutRect& rect, const engine::Canvas& canvas,
                          const char* picture, engine::Vec2 authored, float border) {
  auto& image = rect.GetObject().AddComponent<engine::UiImage>();
  image.sprite = border > 0
                     ? MakeNearestUiSprite(canvas, picture, authored, engine::UiBorder::All(border))
                     : engine::MakeUiSprite(canvas, picture, authored);
  image.type = border > 0 ? engine::ImageType::Sliced : engine::ImageType::Simple;
  return image;
}

engine::UiText& AddLabel(engine::LayoutRect& rect, std::string text, float size,
                         engine::Color colour, engine::HAlign align) {
  auto& label = rect.GetObject().AddComponent<engine::UiText>();
  label.text = std::move(text);
  label.fontSize = size;
  label.fontWeight = engine::FontWeight::Bold;
  label.color = colour;
  label.alignment = align;
  label.verticalAlignment = engine::VAlign::Middle;
  label.wrap = false;
  return label;
}

engine::UiButton& AddButton(engine::LayoutRect& row, const engine::Canvas& canvas) {
  engine::LayoutRect& box = AddRect(row.GetObject(), "Button", {.sizeDelta = {380, 130}});
  AddImage(box, canvas, "ui/button", {480, 140}, 48);
  // Stretched over the whole button, then lifted by 4.
  engine::LayoutRect& caption = AddRect(
      box.GetObject(), "Label",
      {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .anchoredPosition = {0, 4}, .sizeDelta = {0, 0}});
  AddLabel(caption, "TAP ME", 58, Layout::kOutline, engine::HAlign::Centre);
  return box.GetObject().AddComponent<engine::UiButton>();
}

engine::UiSlider& AddSlider(engine::LayoutRect& row, const engine::Canvas& canvas) {
  engine::LayoutRect& track = AddRect(row.GetObject(), "Slider", {.sizeDelta = {500, 64}});
  AddImage(track, canvas, "ui/bar_frame", {500, 64}, 32);
  // Negative size deltas shrink a stretched rect evenly on both sides. The fill area is 500 - 20 =
  // 480 wide and 64 - 20 = 44 high, the size of the fill picture. The handle area is 500 - 44 =
  // 456 wide, so the handle's centre stops 22 short of each end of the frame.
  engine::SceneObject& t = track.GetObject();
  // The fill sits inset in the frame's track; the handle's centre runs from end to end of it.
  engine::LayoutRect& fillArea =
      AddRect(t, "Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
  engine::LayoutRect& fill =
      AddRect(fillArea.GetObject(), "Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  AddImage(fill, canvas, "ui/bar_fill_stamina", {480, 44}, 20).color = Layout::kAccent;
  engine::LayoutRect& handleArea =
      AddRect(t, "Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-44, 0}});
  engine::LayoutRect& handle = AddRect(handleArea.GetObject(), "Handle",
                                       {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {92, 92}});
  AddImage(handle, canvas, "ui/icon_coin", {92, 92}, 0);
  auto& slider = t.AddComponent<engine::UiSlider>();
  // The range is set before the value, so the starting 60 is placed within 0 to 200, 30 percent of
  // the way along.
  slider.minValue = 0;
  slider.maxValue = Layout::kFountainMaxRate;
  slider.wholeNumbers = true;
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  slider.SetValueWithoutNotify(Layout::kFountainRate);
  return slider;
}

engine::UiToggle& AddToggle(engine::LayoutRect& row, const engine::Canvas& canvas) {
  engine::LayoutRect& box = AddRect(row.GetObject(), "Toggle", {.sizeDelta = {112, 112}});
  AddImage(box, canvas, "ui/button_secondary", {480, 140}, 48);
  engine::LayoutRect& mark = AddRect(box.GetObject(), "Checkmark", kFill);
  // The tick is a text glyph rather than a picture; the toggle takes it as its graphic.
  engine::UiText& check = AddLabel(mark, "\u2713", 84, Layout::kAccent, engine::HAlign::Centre);
  auto& toggle = box.GetObject().AddComponent<engine::UiToggle>();
  toggle.graphic = &check;
  // No listener is needed yet: ShowcasePanel::Start reads this state and applies it to the shake.
  toggle.SetIsOnWithoutNotify(true);
  return toggle;
}

}  // namespace

// The fountain and the shake must already exist, because the panel's logic refers to both.
ShowcasePanel& BuildShowcasePanel(engine::Scene& scene, engine::ParticleSystem& fountain,
                                  PeriodicShake& shake) {
  engine::SceneObject& root = scene.CreateObject("Canvas");
  auto& canvas = root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::LayoutRect>();

  // Anchored along the whole bottom edge with its pivot there, so the position lifts it by the
  // margin of 36. The width is the parent's less 72, which leaves 36 on either side: 1008 of 1080.
  engine::LayoutRect& panel = AddRect(root, "Panel",
                                      {{0, 0},
                                       {1, 0},
                                       {0.5f, 0},
                                       {0, Layout::kPanelMargin},
                                       {-2 * Layout::kPanelMargin, Layout::kPanelHeight}});
  AddImage(panel, canvas, "ui/panel", {600, 800}, 60);
  auto& column = panel.GetObject().AddComponent<engine::VerticalLayoutGroup>();
  column.padding = {60, 60, 44, 44};
  column.spacing = 24;
  column.childControlWidth = true;

  engine::LayoutRect& titleRow = AddRect(panel.GetObject(), "Title", {.sizeDelta = {0, 96}});
  AddLabel(titleRow, "ENGINE SHOWCASE", 68, engine::Color::White(), engine::HAlign::Centre)
      .outlineWidth = 4;

  engine::LayoutRect& buttonRow = AddRow(panel.GetObject(), "ButtonRow", 130);
  engine::UiButton& button = AddButton(buttonRow, canvas);
  // Button, gap and label take 380 + 40 + 460 = 880, the same as the slider row's 500 + 40 + 340,
  // so both labels end at the same place.
  engine::LayoutRect& clicks =
      AddRect(buttonRow.GetObject(), "ClickLabel", {.sizeDelta = {460, 130}});
  engine::UiText& clickLabel = AddLabel(clicks, ShowcasePanel::ClickText(0), 54,
                                        engine::Color::White(), engine::HAlign::Left);

  engine::LayoutRect& sliderRow = AddRow(panel.GetObject(), "SliderRow", 100);
  engine::UiSlider& slider = AddSlider(sliderRow, canvas);
  engine::LayoutRect& value =
      AddRect(sliderRow.GetObject(), "SliderLabel", {.sizeDelta = {340, 100}});
  // The text comes from the slider's own value, so label and handle agree even before Start runs.
  engine::UiText& sliderLabel = AddLabel(value, ShowcasePanel::SparksText(slider.Value()), 54,
                                         engine::Color::White(), engine::HAlign::Left);

  engine::LayoutRect& toggleRow = AddRow(panel.GetObject(), "ToggleRow", 112);
  engine::UiToggle& toggle = AddToggle(toggleRow, canvas);
  engine::LayoutRect& caption =
      AddRect(toggleRow.GetObject(), "ToggleLabel", {.sizeDelta = {600, 112}});
  AddLabel(caption, "Camera shake", 54, engine::Color::White(), engine::HAlign::Left);

  auto& logic = panel.GetObject().AddComponent<ShowcasePanel>();
  // Start binds nothing unless the button, slider, toggle and both labels are set, so these must
  // be filled in before it runs.
  logic.button = &button;
  logic.clickLabel = &clickLabel;
  logic.slider = &slider;
  logic.sliderLabel = &sliderLabel;
  logic.toggle = &toggle;
  logic.fountain = &fountain;
  logic.shake = &shake;
  return logic;
}

}  // namespace handhold
