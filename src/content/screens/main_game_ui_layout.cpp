/*
 * Builds the in-run HUD as a tree of scene objects and connects it to one MainGameUI component.
 * BuildMainGameUI creates the canvas and that component first, because the Add helpers write the
 * parts they create straight into its fields. It then adds the top panel with its contents, and
 * after it the pop-ups, speed texts and debug panel. The panel and the pop-up holders are
 * collected in a list that goes to HudBandFit at the end. Badges are not created with the HUD:
 * their builder is registered as a template, and the HUD gets the handle.
 */
#include "content/screens/main_game_ui_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "screens/hud_band_fit.h"
#include "screens/main_game_ui.h"
#include "screens/powerup_timer_widget.h"
#include "ui/button_with_hold_event.h"
#include "ui/canvas_aspect_adjuster.h"
#include "ui/gradual_slider.h"

namespace handhold {

namespace {

namespace style = screen_style;
using engine::Vec2;

// Reference units of the 1080 x 1920 canvas.
constexpr Vec2 kPanelSize{1080, 250};
constexpr Vec2 kBarFrameArt{500, 64};
constexpr float kBarCorner = 32;
constexpr float kBarInset = 10;
constexpr Vec2 kBarArt{480, 44};
constexpr float kBarWidth = 520;
constexpr float kBarHeight = 62;
constexpr float kBarLeft = 28;
// Three bars have to fit the panel's height of 250: with a step of 62 + 14 = 76 their tops are at
// 24, 100 and 176, and the last one ends at 238.
constexpr float kBarTop = 24;
constexpr float kBarGap = 14;
constexpr float kBarLabelSize = 32;
constexpr float kReadoutLeft = 566;
constexpr float kHeightSize = 60;
constexpr float kSmallReadoutSize = 40;
constexpr Vec2 kIconArt{96, 96};
constexpr Vec2 kPauseSize{116, 116};
constexpr float kBadgeSize = 104;
constexpr int kHudSortingOrder = 10;
constexpr engine::Color kHealthLabel = engine::Color::FromHex(0xFFFFFF);

// Takes the distance right and down from the parent's top left corner. Anchor and pivot are both
// that corner, and y is negated because it grows upwards: {28, 24} is placed at {28, -24}.
engine::LayoutRect& TopLeftRect(engine::SceneObject& parent, const std::string& name, Vec2 at,
                                Vec2 size) {
  UiPlacement p{{0, 1}, {0, 1}, {0, 1}, {at.x, -at.y}, size};
  return AddRect(parent, name, p);
}

// Non-owning pointers into the scene, handed from AddBar to AddBars, which connects each bar to
// different fields of the hud.
struct Bar {
  engine::UiSlider* slider = nullptr;
  engine::UiImage* fill = nullptr;
  engine::LayoutRect* frame = nullptr;
};

// A bar frame with its fill (a slider's fill rectangle inset in the frame) and a label inside.
Bar AddBar(engine::SceneObject& parent, const std::string& name, float top,
           const std::string& fillPicture, const std::string& label) {
  engine::LayoutRect& frame = TopLeftRect(parent, name, {kBarLeft, top}, {kBarWidth, kBarHeight});
  AddPicture(frame, "ui/bar_frame", kBarFrameArt, kBarCorner);
  engine::LayoutRect& area = AddRect(frame.GetObject(), "FillArea", UiPlacement::Fill(kBarInset));
  // The rect the slider resizes. Its area is inset by 10, so a full bar covers 500 by 42 and
  // leaves the frame's border visible.
  engine::LayoutRect& fillRect = AddRect(area.GetObject(), "Fill", UiPlacement::Fill());
  engine::UiImage& fill = AddPicture(fillRect, fillPicture, kBarArt, 18);
  auto& slider = frame.GetObject().AddComponent<engine::UiSlider>();
  slider.fillRect = &fillRect;
  // The bar just displays a value; without this the player could drag it.
  slider.interactable = false;
  UiPlacement caption = UiPlacement::Fill();
  caption.sizeDelta = {-44, 0};
  AddText(frame.GetObject(), "Label", caption, label, kBarLabelSize, kHealthLabel,
          engine::HAlign::Left, true, style::kTextOutline);
  return {&slider, &fill, &frame};
}

void AddReadouts(MainGameUI& hud, engine::SceneObject& panel) {
  engine::LayoutRect& heightIcon = TopLeftRect(panel, "HeightIcon", {kReadoutLeft, 26}, {68, 68});
  AddPicture(heightIcon, "ui/icon_height", kIconArt);
  // Starts at 566 + 76 = 642 and is 300 wide, so it ends at 942, exactly where the pause button
  // begins (1080 - 22 - 116). Widening either one makes them overlap.
  engine::UiText& height =
      AddText(panel, "HeightClimbed", {{0, 1}, {0, 1}, {0, 1}, {kReadoutLeft + 76, -14}, {300, 92}},
              "0.0 m", kHeightSize, style::kText, engine::HAlign::Left, true, style::kTextOutline);
  // "1,234.6 m" fits on one line beside the pause button.
  height.wrap = false;
  hud.heightClimbedText = &height;

  // The timed climb: the height still to go and the time so far.
  engine::LayoutRect& fixed =
      TopLeftRect(panel, "TopUiFixedHeight", {kReadoutLeft, 112}, {330, 120});
  hud.TopUiFixedHeight = &fixed.GetObject();
  AddText(fixed.GetObject(), "ToGoLabel", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 56}}, "TO GO", 26,
          style::kMutedText, engine::HAlign::Left)
      .wrap = false;
  hud.heightRemainingText = &AddText(
      fixed.GetObject(), "HeightRemaining", {{0, 1}, {0, 1}, {0, 1}, {100, 0}, {230, 56}}, "0.0 m",
      kSmallReadoutSize, style::kText, engine::HAlign::Left, true, style::kTextOutline);
  engine::LayoutRect& timeIcon =
      AddRect(fixed.GetObject(), "TimeIcon", {{0, 1}, {0, 1}, {0, 1}, {22, -62}, {52, 52}});
  AddPicture(timeIcon, "ui/icon_timer", kIconArt);
  hud.timeClimbedText = &AddText(
      fixed.GetObject(), "TimeClimbed", {{0, 1}, {0, 1}, {0, 1}, {100, -60}, {230, 56}}, "0.0 s",
      kSmallReadoutSize, style::kAccent, engine::HAlign::Left, true, style::kTextOutline);

  // This group and the tutorial one below lie within the space of the timed group, 112 to 232 from
  // the top, so they are readable only one at a time. The hud gets each as a whole object it can
  // switch.
  engine::LayoutRect& endless = TopLeftRect(panel, "TopUiInfinite", {kReadoutLeft, 120}, {330, 56});
  hud.TopUiInfinite = &endless.GetObject();
  AddText(endless.GetObject(), "Label", UiPlacement::Fill(), "ENDLESS CLIMB", 30, style::kMutedText,
          engine::HAlign::Left);
  engine::LayoutRect& tutorial =
      TopLeftRect(panel, "TopUiTutorial", {kReadoutLeft, 120}, {330, 56});
  hud.TopUiTutorial = &tutorial.GetObject();
  AddText(tutorial.GetObject(), "Label", UiPlacement::Fill(), "TUTORIAL", 30, style::kMutedText,
          engine::HAlign::Left);
}

// Health and stamina reach the hud as a GradualSlider on the bar's frame, while fling hands over
// its plain slider and its fill image.
void AddBars(MainGameUI& hud, engine::SceneObject& panel) {
  const float step = kBarHeight + kBarGap;
  const Bar health = AddBar(panel, "HealthBar", kBarTop, "ui/bar_fill_health", "HEALTH");
  hud.healthBar = &health.frame->GetObject().AddComponent<GradualSlider>();
  const Bar stamina = AddBar(panel, "StaminaBar", kBarTop + step, "ui/bar_fill_stamina", "STAMINA");
  hud.staminaBar = &stamina.frame->GetObject().AddComponent<GradualSlider>();
  hud.staminaBarImage = stamina.fill;
  const Bar fling = AddBar(panel, "FlingBar", kBarTop + 2 * step, "ui/bar_fill_fling", "FLING");
  hud.flingRechargeBar = fling.slider;
  hud.flingCooldownBar = fling.fill;
  engine::UiText& ready =
      AddText(fling.frame->GetObject(), "FlingReady",
              {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-22, 0}, {170, 56}}, "READY!", kBarLabelSize,
              style::kAccent, engine::HAlign::Right, true, style::kTextOutline);
  hud.flingReadyText = ready.GetObject().GetComponent<engine::LayoutRect>();
}

void AddPauseButton(MainGameUI& hud, engine::SceneObject& panel) {
  engine::LayoutRect& rect =
      AddRect(panel, "PauseButton", {{1, 1}, {1, 1}, {1, 1}, {-22, -20}, kPauseSize});
  AddPicture(rect, "ui/icon_pause", kIconArt);
  auto& button = rect.GetObject().AddComponent<engine::UiButton>();
  button.onClick.Subscribe(hud, [&hud] { hud.PauseButtonPresed(); });
}

// The band fit scales the holder to the window; the pop-up inside keeps its own scale for its
// grow and shrink, so a fit applied every frame never undoes the animation.
engine::LayoutRect& AddPopupHolder(engine::SceneObject& parent, const std::string& name, float y,
                                   engine::Vec2 size,
                                   std::vector<engine::Ref<engine::LayoutRect>>& scaled) {
  engine::LayoutRect& holder =
      AddRect(parent, name + "Holder", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, size});
  scaled.emplace_back(&holder);
  // Returns the inner rect; the holder is passed on through scaled alone. Callers put pictures and
  // text in the inner rect, or those would miss the grow and shrink.
  return AddRect(holder.GetObject(), name, UiPlacement::Fill());
}

engine::LayoutRect& AddPopup(engine::SceneObject& parent, const std::string& name, float y,
                             const std::string& text, float size, engine::Color colour,
                             std::vector<engine::Ref<engine::LayoutRect>>& scaled) {
  engine::LayoutRect& popup = AddPopupHolder(parent, name, y, {1000, 200}, scaled);
  AddText(popup.GetObject(), "Text", UiPlacement::Fill(), text, size, colour,
          engine::HAlign::Centre, true, 8)
      .wrap = false;
  return popup;
}

void AddPopups(MainGameUI& hud, engine::SceneObject& root,
               std::vector<engine::Ref<engine::LayoutRect>>& scaled) {
  engine::LayoutRect& powerup = AddPopupHolder(root, "PowerupPopup", -430, {680, 136}, scaled);
  hud.powerupPopup = &powerup;
  hud.powerupPopupImage = &AddPicture(powerup, "ui/popup_banner", {640, 140}, 50);
  UiPlacement caption = UiPlacement::Fill();
  caption.anchoredPosition = {0, 4};
  hud.powerupPopupText = &AddText(powerup.GetObject(), "Text", caption, "", 58, style::kOutline,
                                  engine::HAlign::Centre, true);
  // This text and the summit one are centred at the same height, -760, so they would cover each
  // other if shown together.
  hud.deathPopup = &AddPopup(root, "DeathPopup", -760, "YOU FELL!", 130, style::kBad, scaled);
  hud.mountainClimbedPopup =
      &AddPopup(root, "MountainClimbedPopup", -760, "SUMMIT!", 150, style::kAccent, scaled);
}

void AddSpeeds(MainGameUI& hud, engine::SceneObject& root) {
  engine::LayoutRect& column =
      AddRect(root, "Speeds", {{0, 0}, {0, 0}, {0, 0}, {20, 20}, {200, 150}});
  // The order here is the order on the screen, from top to bottom. The loop's 4 must change with
  // this list; rows are 36 high, so four take 144 of the column's 150.
  engine::Ref<engine::UiText>* fields[] = {&hud.frameSpeed, &hud.halfSecSpeed, &hud.secondSpeed,
                                           &hud.twoSecSpeed};
  for (int i = 0; i < 4; ++i) {
    engine::UiText& text =
        AddText(column.GetObject(), "Speed" + std::to_string(i),
                {{0, 1}, {0, 1}, {0, 1}, {0, -36.0f * static_cast<float>(i)}, {200, 36}}, "0.0", 26,
                style::kText, engine::HAlign::Left, false, 3);
    text.color.a = 0.6f;
    *fields[i] = &text;
  }
}

void AddDebugPanel(MainGameUI& hud, engine::SceneObject& root) {
  engine::LayoutRect& panel =
      AddRect(root, "DebugPanel", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {20, 0}, {220, 420}});
  hud.debugPanel = &panel.GetObject();
  // The return type is spelled out because a lambda without one would return the component by
  // value. The reference lets callers store the button or subscribe to it.
  auto holdButton = [&](const char* name, float y) -> ButtonWithHoldEvent& {
    engine::LayoutRect& rect =
        AddRect(panel.GetObject(), name, {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, 90}});
    AddPicture(rect, "ui/button_secondary", {style::kButtonArtWidth, style::kButtonArtHeight},
               style::kButtonCorner);
    AddText(rect.GetObject(), "Label", UiPlacement::Fill(), name, 36, style::kText,
            engine::HAlign::Centre, true, style::kTextOutline);
    return rect.GetObject().AddComponent<ButtonWithHoldEvent>();
  };
  // UP and DOWN are handed to the hud as buttons, without a click handler here, while HURT and
  // HEAL call it on a click.
  hud.debugUpButton = &holdButton("UP", 0);
  hud.debugDownButton = &holdButton("DOWN", -105);
  holdButton("HURT", -210).onClick.Subscribe(hud, [&hud] { hud.DebugHurt(); });
  holdButton("HEAL", -315).onClick.Subscribe(hud, [&hud] { hud.DebugHeal(); });
}

// Builds one badge on the object the template system supplies. Fill, outline and letter each cover
// the full square, and the widget gets pointers to them for its updates.
void BuildBadge(engine::SceneObject& root) {
  auto& rect = root.AddComponent<engine::LayoutRect>();
  rect.sizeDelta = {kBadgeSize, kBadgeSize};
  auto& widget = root.AddComponent<PowerupTimerWidget>();
  engine::LayoutRect& fillRect = AddRect(root, "Fill", UiPlacement::Fill());
  engine::UiImage& fill = AddPicture(fillRect, "ui/powerup_badge_fill", kIconArt);
  fill.type = engine::ImageType::Filled;
  // Shows the picture as a sector of a circle, so a countdown can be drawn by changing the filled
  // share.
  fill.fillMethod = engine::FillMethod::Radial360;
  engine::LayoutRect& outlineRect = AddRect(root, "Outline", UiPlacement::Fill());
  engine::UiImage& outline = AddPicture(outlineRect, "ui/powerup_badge_outline", kIconArt);
  widget.timerImage = &fill;
  widget.outlineImage = &outline;
  widget.text = &AddText(root, "Letter", UiPlacement::Fill(), "", 54, style::kText,
                         engine::HAlign::Centre, true, style::kTextOutline);
}

}  // namespace

engine::TemplateHandle RegisterPowerupBadge(engine::Engine& engine) {
  return engine.Templates().Register(kPowerupBadgeTemplate, BuildBadge);
}

// References to root components such as area and scaler are kept while more are added, so adding
// one must not move the others. The returned component lives on a scene object, so the caller does
// not own it.
MainGameUI& BuildMainGameUI(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  const engine::TemplateHandle badge = RegisterPowerupBadge(engine);

  engine::SceneObject& root = scene.CreateObject("HUD");
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kHudSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  auto& area = root.AddComponent<engine::LayoutRect>();
  auto& adjuster = root.AddComponent<CanvasAspectAdjuster>();
  adjuster.canvasScaler = &scaler;
  // Has to follow the line above, which gives the adjuster the scaler it works on.
  adjuster.Apply();
  auto& hud = root.AddComponent<MainGameUI>();
  hud.powerupTimerWidget = badge;

  engine::LayoutRect& panel =
      AddRect(root, "TopPanel", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, kPanelSize});
  AddPicture(panel, "ui/panel", {style::kPanelArtWidth, style::kPanelArtHeight},
             style::kPanelCorner)
      .color.a = 0.92f;
  AddBars(hud, panel.GetObject());
  AddReadouts(hud, panel.GetObject());
  AddPauseButton(hud, panel.GetObject());

  // Anchored to the panel's lower left with its pivot at its own top, the row hangs 14 below the
  // panel. It is 1024 wide: eight badges need 8 * 104 + 7 * 14 = 930, a ninth would need 1048.
  engine::LayoutRect& badges =
      AddRect(panel.GetObject(), "PowerupBadges",
              {{0, 0}, {0, 0}, {0, 1}, {kBarLeft, -14}, {kPanelSize.x - 2 * kBarLeft, kBadgeSize}});
  auto& row = badges.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 14;
  hud.powerupWidgetHolder = &badges.GetObject();

  // The badge row is left out since it is a child of the panel and scales with it. Pop-ups hang
  // from the root, so their holders have to be listed.
  std::vector<engine::Ref<engine::LayoutRect>> scaled{&panel};
  AddPopups(hud, root, scaled);
  AddSpeeds(hud, root);
  AddDebugPanel(hud, root);

  auto& fit = root.AddComponent<HudBandFit>();
  fit.root = &area;
  fit.panel = &panel;
  fit.panelSize = kPanelSize;
  // The list is given away here, so AddPopups must have added its holders before this.
  fit.scaled = std::move(scaled);
  return hud;
}

}  // namespace handhold
