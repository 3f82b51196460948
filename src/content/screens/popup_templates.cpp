#include "content/screens/popup_templates.h"

#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/canvas_aspect_adjuster.h"
#include "ui/generic_confirmation_widget.h"
#include "ui/generic_message_widget.h"
#include "ui/pause_darkener.h"
#include "ui/simple_message_system.h"

namespace handhold {

namespace {

namespace style = screen_style;

constexpr engine::Vec2 kPanelSize{920, 700};
constexpr engine::Vec2 kOneButton{420, 136};
constexpr engine::Vec2 kTwoButtons{380, 136};
constexpr float kButtonsFromBottom = 70;
// A little under the screens' headings, so a question of a few words fits on one line.
constexpr float kPopupHeadingSize = 60;

// The canvas, veil and panel both pop-ups share; the widget is added by the caller.
engine::SceneObject& BuildFrame(engine::SceneObject& root, PopupWidget& widget) {
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = style::kPopupSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::LayoutRect>();
  auto& adjuster = root.AddComponent<CanvasAspectAdjuster>();
  adjuster.canvasScaler = &scaler;
  adjuster.Apply();

  engine::LayoutRect& veil = AddRect(root, "Darkener", UiPlacement::Fill());
  veil.GetObject().AddComponent<engine::UiImage>().color = engine::Color::Clear();
  widget.pauseDarkener = &veil.GetObject().AddComponent<PauseDarkener>();
  veil.GetObject().SetActive(false);

  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, kPanelSize));
  widget.messagePanel = &panel;
  engine::UiText& heading =
      AddText(panel.GetObject(), "Heading", UiPlacement::Row(1, -105, 130, 50), "",
              kPopupHeadingSize, style::kAccent, engine::HAlign::Centre, true, style::kTextOutline);
  widget.headingText = &heading;
  UiPlacement body = UiPlacement::Fill(0);
  body.anchoredPosition = {0, 35};
  body.sizeDelta = {-130, -410};
  widget.descriptionText = &AddText(panel.GetObject(), "Description", body, "", style::kBodySize,
                                    style::kText, engine::HAlign::Centre, false);
  return panel.GetObject();
}

UiPlacement ButtonAt(float x, engine::Vec2 size) {
  UiPlacement placement = UiPlacement::At({0.5f, 0}, {x, kButtonsFromBottom}, size);
  placement.pivot = {0.5f, 0};
  return placement;
}

}  // namespace

void RegisterPopupTemplates(engine::Engine& engine) {
  engine.Templates().Register(SimpleMessageSystem::kMessageTemplate, [](engine::SceneObject& root) {
    auto& widget = root.AddComponent<GenericMessageWidget>();
    engine::SceneObject& panel = BuildFrame(root, widget);
    auto& close =
        AddButton(panel, "CloseButton", ButtonAt(0, kOneButton), GenericMessageWidget::kCloseText);
    close.onClick.Subscribe(widget, [&widget] { widget.CloseMessage(); });
  });
  engine.Templates().Register(
      SimpleMessageSystem::kConfirmationTemplate, [](engine::SceneObject& root) {
        auto& widget = root.AddComponent<GenericConfirmationWidget>();
        engine::SceneObject& panel = BuildFrame(root, widget);
        const float x = kTwoButtons.x / 2 + 20;
        auto& reject =
            AddButton(panel, "RejectButton", ButtonAt(-x, kTwoButtons), "", ButtonStyle::Secondary);
        auto& confirm = AddButton(panel, "ConfirmButton", ButtonAt(x, kTwoButtons), "");
        widget.rejectionText = ButtonLabel(reject.GetObject());
        widget.confirmationText = ButtonLabel(confirm.GetObject());
        reject.onClick.Subscribe(widget, [&widget] { widget.GiveResponse(false); });
        confirm.onClick.Subscribe(widget, [&widget] { widget.GiveResponse(true); });
      });
}

}  // namespace handhold
