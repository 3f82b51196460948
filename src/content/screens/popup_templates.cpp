/*
 * Registers the templates for three pop-ups: a message with one button, a question with two, and a
 * list of switches with a confirm button. Each template adds its widget first, because BuildFrame
 * then fills the widget's fields with the veil, panel, heading and body it creates. The template
 * adds its own buttons last and routes their clicks to the widget. Texts are left empty here, and
 * the widget holds pointers through which they can be set for each use.
 */
#include "content/screens/popup_templates.h"

#include <string>

#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/canvas_aspect_adjuster.h"
#include "ui/generic_choices_widget.h"
#include "ui/generic_confirmation_widget.h"
#include "ui/generic_message_widget.h"
#include "ui/pause_darkener.h"
#include "ui/simple_message_system.h"
#include "ui/toggle_switch.h"

namespace handhold {

namespace {

namespace style = screen_style;

constexpr engine::Vec2 kPanelSize{920, 700};
constexpr engine::Vec2 kOneButton{420, 136};
constexpr engine::Vec2 kTwoButtons{380, 136};
constexpr float kButtonsFromBottom = 70;
// A little under the screens' headings, so a question of a few words fits on one line.
constexpr float kPopupHeadingSize = 60;

// The choices pop-up: room for three switch rows between the body and the button.
constexpr engine::Vec2 kChoicesPanelSize{920, 1290};
constexpr int kChoiceRows = 3;
constexpr engine::Vec2 kChoiceRow{800, 130};
constexpr float kChoiceGap = 24;
constexpr float kFirstChoiceFromTop = 560;
constexpr float kChoiceLabelSize = 42;
constexpr engine::Vec2 kWideButton{520, 136};

// The canvas, veil and panel every pop-up shares; the widget is added by the caller.
engine::SceneObject& BuildFrame(engine::SceneObject& root, PopupWidget& widget,
                                engine::Vec2 panelSize = kPanelSize) {
  // A pop-up has its own canvas with its own sorting order, so it does not depend on the canvas of
  // the screen beneath.
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = style::kPopupSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::LayoutRect>();
  auto& adjuster = root.AddComponent<CanvasAspectAdjuster>();
  // The scaler must be set before Apply is called. Applying it now gives the canvas its scale
  // while the pop-up is still being built.
  adjuster.canvasScaler = &scaler;
  adjuster.Apply();

  engine::LayoutRect& veil = AddRect(root, "Darkener", UiPlacement::Fill());
  veil.GetObject().AddComponent<engine::UiImage>().color = engine::Color::Clear();
  widget.pauseDarkener = &veil.GetObject().AddComponent<PauseDarkener>();
  // Hidden until needed; the widget reaches it through pauseDarkener.
  veil.GetObject().SetActive(false);

  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, panelSize));
  widget.messagePanel = &panel;
  engine::UiText& heading =
      AddText(panel.GetObject(), "Heading", UiPlacement::Row(1, -105, 130, 50), "",
              kPopupHeadingSize, style::kAccent, engine::HAlign::Centre, true, style::kTextOutline);
  widget.headingText = &heading;
  UiPlacement body = UiPlacement::Fill(0);
  // On the standard panel the body is 920 - 130 = 790 by 700 - 410 = 290, raised by 35 to clear
  // the buttons. It grows with the panel, which is why the choices pop-up places its body anew.
  body.anchoredPosition = {0, 35};
  body.sizeDelta = {-130, -410};
  widget.descriptionText = &AddText(panel.GetObject(), "Description", body, "", style::kBodySize,
                                    style::kText, engine::HAlign::Centre, false);
  return panel.GetObject();
}

UiPlacement ButtonAt(float x, engine::Vec2 size) {
  // Anchor and pivot are both at the bottom centre, so a button's lower edge is always 70 above
  // the panel's foot, whatever its height.
  UiPlacement placement = UiPlacement::At({0.5f, 0}, {x, kButtonsFromBottom}, size);
  placement.pivot = {0.5f, 0};
  return placement;
}

// A row the player taps anywhere to flip its switch: the label on the left, the switch on the
// right, on a lighter card so each row reads as one control.
GenericChoicesWidget::ChoiceRow AddChoiceRow(engine::SceneObject& panel, int index) {
  // Index counts from 0 at the top. With a step of 130 + 24 = 154 the rows start at 560, 714 and
  // 868 below the panel's top.
  UiPlacement placement = UiPlacement::At(
      {0.5f, 1}, {0, -(kFirstChoiceFromTop + index * (kChoiceRow.y + kChoiceGap))}, kChoiceRow);
  placement.pivot = {0.5f, 1};
  engine::LayoutRect& row = AddRect(panel, "Choice" + std::to_string(index), placement);
  engine::UiImage& card =
      AddPicture(row, "ui/button_secondary", {style::kButtonArtWidth, style::kButtonArtHeight},
                 style::kButtonCorner);
  UiPlacement text = UiPlacement::Fill(0);
  // The label gets 800 - 300 = 500 of the row and is moved 100 left, so it covers 50 to 550. The
  // switch track begins at 578.
  text.anchoredPosition = {-100, 0};
  text.sizeDelta = {-300, 0};
  engine::UiText& label = AddText(row.GetObject(), "Label", text, "", kChoiceLabelSize,
                                  style::kText, engine::HAlign::Left, true, style::kTextOutline);
  label.wrap = false;
  engine::LayoutRect& track =
      AddRect(row.GetObject(), "Track", UiPlacement::At({1, 0.5f}, {-124, 0}, {196, 98}));
  AddPicture(track, "ui/toggle_track", {220, 110});
  engine::LayoutRect& knob =
      AddRect(track.GetObject(), "Knob", UiPlacement::At({0, 0.5f}, {50, 3}, {88, 88}));
  AddPicture(knob, "ui/toggle_knob", {96, 96});
  // The button is on the row object, not on the track, which makes the whole card respond to a
  // tap.
  row.GetObject().AddComponent<engine::UiButton>().targetGraphic = &card;
  auto& toggle = row.GetObject().AddComponent<ToggleSwitch>();
  toggle.movingPiece = &knob;
  toggle.movingPieceImage = knob.GetObject().GetComponent<engine::UiImage>();
  // Positions of the knob's centre. At 88 wide it covers 6 to 94 when off and 106 to 194 when on,
  // within the 196 wide track.
  toggle.offPos = 50;
  toggle.onPos = 150;
  toggle.offColour = style::kBad;
  toggle.onColour = style::kGood;
  // Comes last, once the knob, positions and colours are all assigned.
  toggle.SetInitialState(false);
  return {&row.GetObject(), &label, &toggle};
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
        // Half a button plus 20 gives 210, so the two buttons stand 40 apart.
        const float x = kTwoButtons.x / 2 + 20;
        auto& reject =
            AddButton(panel, "RejectButton", ButtonAt(-x, kTwoButtons), "", ButtonStyle::Secondary);
        auto& confirm = AddButton(panel, "ConfirmButton", ButtonAt(x, kTwoButtons), "");
        // The buttons are made without captions; the widget gets their labels so each question can
        // word its own answers.
        widget.rejectionText = ButtonLabel(reject.GetObject());
        widget.confirmationText = ButtonLabel(confirm.GetObject());
        reject.onClick.Subscribe(widget, [&widget] { widget.GiveResponse(false); });
        confirm.onClick.Subscribe(widget, [&widget] { widget.GiveResponse(true); });
      });
  engine.Templates().Register(SimpleMessageSystem::kChoicesTemplate, [](engine::SceneObject& root) {
    auto& widget = root.AddComponent<GenericChoicesWidget>();
    engine::SceneObject& panel = BuildFrame(root, widget, kChoicesPanelSize);
    if (auto* body = widget.descriptionText.Get()) {
      // The body sits between the heading and the switches.
      auto* rect = body->GetObject().GetComponent<engine::LayoutRect>();
      // The shared frame would stretch this body to 1290 - 410 = 880 high and run it across the
      // switches. Anchored to the top edge instead, it has a fixed height and covers 200 to 540,
      // ending 20 above the first row.
      rect->anchorMin = {0, 1};
      rect->anchorMax = {1, 1};
      rect->pivot = {0.5f, 1};
      rect->anchoredPosition = {0, -200};
      rect->sizeDelta = {-130, 340};
    }
    // The rows are made once, in order from the top, so an index in choiceRows matches the place
    // on screen.
    for (int i = 0; i < kChoiceRows; ++i) widget.choiceRows.push_back(AddChoiceRow(panel, i));
    auto& confirm = AddButton(panel, "ConfirmButton", ButtonAt(0, kWideButton), "");
    widget.confirmationText = ButtonLabel(confirm.GetObject());
    confirm.onClick.Subscribe(widget, [&widget] { widget.Confirm(); });
    // The same step of 154 that AddChoiceRow used, so the widget's idea of the spacing agrees with
    // the layout.
    widget.rowSpacing = kChoiceRow.y + kChoiceGap;
  });
}

}  // namespace handhold
