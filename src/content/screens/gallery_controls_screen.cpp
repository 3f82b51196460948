/*
 * Builds the gallery's controls screen and registers its builder as a template. BuildControls
 * fills the root it is given: title and coin balance first, then one panel whose rows come from
 * small helpers, and last the drawer. The helpers create parts under a parent and return
 * references, which later steps use to attach behaviour and connect components. Pieces to be
 * driven from outside are stored in the GalleryControls component on the root, so it must exist
 * before the rows are built. Some links go by child name ("Fill", "Off"), so those names are part
 * of the wiring.
 */
#include "content/screens/gallery_controls_screen.h"

#include <string>

#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "customisation/currency_text.h"
#include "customisation/selectible_option.h"
#include "customisation/selectible_option_unlocker.h"
#include "customisation/single_selection_group.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "ui/bouncing_ui_element.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/button_with_hold_event.h"
#include "ui/colour_schemed_tmp.h"
#include "ui/fade_in_out_text.h"
#include "ui/generic_sliding_ui_panel_with_pull_tab.h"
#include "ui/gradual_slider.h"
#include "ui/popup_button.h"
#include "ui/simple_slider.h"
#include "ui/toggle_switch.h"
#include "ui/ui_widget.h"

namespace handhold {

namespace {

namespace style = screen_style;
using engine::Vec2;

constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1500;
constexpr float kLabelX = -250;
constexpr float kControlX = 190;

// A place in the panel: x from its centre, y down from its top.
UiPlacement InPanel(float x, float fromTop, Vec2 size) {
  // The anchor is the middle of the top edge and y grows upwards, so the distance is negated:
  // fromTop 120 becomes y -120.
  return UiPlacement::At({0.5f, 1}, {x, -fromTop}, size);
}

engine::UiText& RowLabel(engine::SceneObject& panel, const std::string& text, float fromTop) {
  engine::UiText& label =
      AddText(panel, text + "Label", InPanel(kLabelX, fromTop, {380, 90}), text, style::kBodySize,
              style::kText, engine::HAlign::Left, true, style::kTextOutline);
  label.wrap = false;
  label.GetObject().AddComponent<ColourSchemedTMP>();
  return label;
}

// A bar in the HUD's look: the frame, a fill inset 10 units, no handle.
engine::UiSlider& AddBar(engine::SceneObject& panel, const std::string& name, float fromTop,
                         const char* fill) {
  engine::LayoutRect& frame = AddRect(panel, name, InPanel(kControlX, fromTop, {440, 64}));
  AddPicture(frame, "ui/bar_frame", {500, 64}, 32);
  engine::LayoutRect& area = AddRect(frame.GetObject(), "Fill Area", UiPlacement::Fill(10));
  // Both x anchors and the size are 0, so the fill has no width until the slider stretches it
  // through fillRect. The y anchors keep it as high as the area, 64 - 20 = 44.
  engine::LayoutRect& bar =
      AddRect(area.GetObject(), "Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  AddPicture(bar, fill, {480, 44}, 20);
  // The slider goes on the frame object itself, so a caller can reach the frame through
  // slider.GetObject() and hang more parts or behaviour on it.
  auto& slider = frame.GetObject().AddComponent<engine::UiSlider>();
  slider.fillRect = &bar;
  return slider;
}

// Turns a plain bar into a volume control with a knob and an "OFF" text. Both are added after the
// recolouring, so the loop over the images sees just the bar's own.
engine::UiSlider& AddVolume(engine::SceneObject& panel, float fromTop) {
  engine::UiSlider& slider = AddBar(panel, "Volume", fromTop, "ui/bar_fill_stamina");
  engine::SceneObject& frame = slider.GetObject();
  frame.GetComponentInChildren<engine::UiImage>()->color = engine::Color::White();
  for (engine::UiImage* image : frame.GetComponentsInChildren<engine::UiImage>()) {
    // The match is exact, so "Fill Area" is passed over. Renaming the child in AddBar would leave
    // the fill without its accent colour and raise no error.
    if (image->GetObject().Name() == "Fill") image->color = style::kAccent;
  }
  engine::LayoutRect& handleArea = AddRect(frame, "Handle Area", UiPlacement::Fill(0));
  handleArea.sizeDelta = {-40, 0};
  engine::LayoutRect& handle =
      AddRect(handleArea.GetObject(), "Handle", UiPlacement::At({0, 0.5f}, {0, 0}, {84, 84}));
  AddPicture(handle, "ui/toggle_knob", {84, 84});
  slider.handleRect = &handle;
  engine::UiText& off = AddText(frame, "Off", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {200, 60}),
                                "OFF", 40, style::kMutedText);
  off.wrap = false;
  return slider;
}

struct Tile {
  const char* name;
  engine::Color colour;
  int itemID;
  int cost;  // 0: unlocked
};

// Builds one tile, and for a tile with a cost also the cover with its purchase parts. The unlocker
// holds the option, and the option holds the cover on which the unlocker sits.
void AddTile(engine::SceneObject& group, const Tile& tile, float x) {
  engine::LayoutRect& rect =
      AddRect(group, tile.name, UiPlacement::At({0.5f, 1}, {x, -200}, {200, 200}));
  AddPicture(rect, "ui/option_frame", {200, 200});
  engine::SceneObject& o = rect.GetObject();
  engine::LayoutRect& swatch =
      AddRect(o, "Swatch", UiPlacement::At({0.5f, 0.5f}, {0, 4}, {120, 120}));
  AddPicture(swatch, "ui/skin_colour_swatch", {120, 120}).color = tile.colour;
  engine::LayoutRect& mark = AddRect(o, "Selected", UiPlacement::Fill(-6));
  auto& option = o.AddComponent<SelectibleOption>();
  option.SelectedImage = &AddPicture(mark, "ui/option_selected", {200, 200});
  option.icon = swatch.GetObject().GetComponent<engine::UiImage>();
  option.itemID = tile.itemID;
  option.itemCategory = 2;
  engine::UiText& name =
      AddText(o, "Name", UiPlacement::At({0.5f, 0}, {0, -40}, {240, 60}), tile.name, 38,
              style::kText, engine::HAlign::Centre, true, style::kTextOutline);
  name.wrap = false;
  option.nameText = &name;
  o.AddComponent<engine::UiButton>();
  // A free tile ends here, with LockedCover and unlocked left at their defaults. Parts meant for
  // both kinds of tile belong above this line.
  if (tile.cost == 0) return;

  // Locked: the veil, the padlock and the price take the taps; tapping asks, the prompt buys.
  engine::LayoutRect& cover = AddRect(o, "LockedCover", UiPlacement::Fill(0));
  AddPicture(cover, "ui/lock_cover", {200, 200});
  engine::SceneObject& c = cover.GetObject();
  AddPicture(AddRect(c, "Lock", UiPlacement::At({0.5f, 0.5f}, {0, 26}, {84, 84})), "ui/icon_lock",
             {84, 84});
  AddPicture(AddRect(c, "Coin", UiPlacement::At({0.5f, 0}, {-46, 40}, {48, 48})), "ui/icon_coin",
             {48, 48});
  engine::UiText& price =
      AddText(c, "Price", UiPlacement::At({0.5f, 0}, {44, 40}, {110, 56}), "", 40, style::kAccent,
              engine::HAlign::Left, true, style::kTextOutline);
  price.wrap = false;
  // This button is on the cover, apart from the tile's own button on o, so a tap on a locked tile
  // leads to AttemptToPurchase rather than to the selection.
  auto& buy = c.AddComponent<engine::UiButton>();
  auto& unlocker = c.AddComponent<SelectibleOptionUnlocker>();
  unlocker.correspondingOption = &option;
  unlocker.costText = &price;
  unlocker.textDefaultColor = style::kAccent;
  unlocker.unlockCost = tile.cost;
  // The lambda keeps a reference to the unlocker, so the component must stay at the same address
  // for as long as the button can call it. The same holds for the prompt below.
  buy.onClick.Subscribe(unlocker, [&unlocker] { unlocker.AttemptToPurchase(); });
  option.LockedCover = &c;
  option.unlocked = false;

  // A purchase takes two taps: the cover's button asks, and this one calls ConfirmPurchase. As a
  // child of the cover, the prompt disappears whenever the cover is switched off.
  ButtonThatDepressesContentsWhenPressed& prompt =
      AddButton(c, "Confirm", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {230, 96}), "BUY");
  prompt.onClick.Subscribe(unlocker, [&unlocker] { unlocker.ConfirmPurchase(); });
  unlocker.confirmationPrompt = &prompt.GetObject();
  prompt.GetObject().SetActive(false);
  engine::UiText& poor =
      AddText(c, "NotEnough", UiPlacement::At({0.5f, 1}, {0, 30}, {300, 60}), "NEED MORE COINS", 30,
              style::kBad, engine::HAlign::Centre, true, style::kTextOutline);
  poor.wrap = false;
  unlocker.notEnoughMoneyPanel = &poor.GetObject();
  poor.GetObject().SetActive(false);
}

void AddChoices(engine::SceneObject& panel, float fromTop) {
  engine::LayoutRect& row = AddRect(panel, "Colours", InPanel(0, fromTop, {840, 330}));
  AddText(row.GetObject(), "Heading", UiPlacement::Row(1, -20, 70), "PICK A COLOUR",
          style::kBodySize, style::kAccent, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  auto& group = row.GetObject().AddComponent<SingleSelectionGroup>();
  group.CurrentSelectedOption = 0;
  const Tile tiles[] = {{"PEACH", engine::Color::FromHex(0xEEBCA1), 0, 0},
                        {"MINT", engine::Color::FromHex(0xA8E6A3), 6, 40},
                        {"FROST", engine::Color::FromHex(0xA9C8FF), 7, 900}};
  // Tiles at -270, 0 and 270, each 200 wide, leave gaps of 70. Their names are 240 wide, so a step
  // below 240 would make them overlap.
  float x = -270;
  for (const Tile& tile : tiles) {
    AddTile(row.GetObject(), tile, x);
    x += 270;
  }
}

// Builds the drawer from two siblings under one sliding object, the body and the pull tab. They
// are kept apart because the body is disabled when hidden, while the tab has to remain for opening
// it again.
void AddDrawer(engine::SceneObject& root, GalleryControls& pieces) {
  UiPlacement placement = UiPlacement::At({1, 0.5f}, {0, -120}, {560, 640});
  // Anchored to the root's right edge with the pivot on its own left edge, the drawer starts just
  // outside the screen, with its 560 units beyond the edge.
  placement.pivot = {0, 0.5f};
  engine::LayoutRect& drawer = AddRect(root, "Drawer", placement);
  engine::SceneObject& d = drawer.GetObject();
  engine::LayoutRect& body = AddPanel(d, "Body", UiPlacement::Fill(0));
  AddText(body.GetObject(), "Title", UiPlacement::Row(1, -90, 90, 40), "TIPS", style::kHeadingSize,
          style::kAccent, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  UiPlacement tips = UiPlacement::Fill(0);
  tips.sizeDelta = {-90, -220};
  tips.anchoredPosition = {0, -40};
  AddText(body.GetObject(), "Tips", tips,
          "Rest a hand to win back stamina.\n\nTwo fingers down: FLING!\n\nCoins buy new colours.",
          40, style::kText, engine::HAlign::Left, false);
  UiPlacement tab = UiPlacement::At({0, 0.5f}, {8, 0}, {120, 220});
  // With the pivot on its right edge, 8 units inside the drawer, the tab sticks out 112 units to
  // the left and can be tapped while the drawer itself is off the screen.
  tab.pivot = {1, 0.5f};
  engine::LayoutRect& pull = AddRect(d, "PullTab", tab);
  AddPicture(pull, "ui/pull_tab", {120, 220});
  // The panel turns the arrow half round while open.
  engine::LayoutRect& arrow =
      AddRect(pull.GetObject(), "Arrow", UiPlacement::At({0.5f, 0.5f}, {6, 0}, {72, 72}));
  AddPicture(arrow, "ui/tab_arrow", {72, 72});
  auto& tabButton = pull.GetObject().AddComponent<engine::UiButton>();
  auto& panel = d.AddComponent<GenericSlidingUIPanelWithPullTab>();
  panel.PanelDockedEdge = DockedEdge::Right;
  panel.objectToDisableWhenHidden = &body.GetObject();
  panel.pullTabImage = &arrow;
  tabButton.onClick.Subscribe(panel, [&panel] { panel.ShowHide(); });
  arrow.GetTransform().SetLocalRotation(0);
  pieces.drawer = &panel;
  drawer.pivot.x = 0;
}

// The template's builder. A labelled row passes the same distance from the top to its label and to
// its control, so moving a row means changing both numbers.
void BuildControls(engine::SceneObject& root) {
  root.AddComponent<engine::LayoutRect>().Stretch();
  root.AddComponent<UiWidget>();
  auto& pieces = root.AddComponent<GalleryControls>();

  AddText(root, "Title", UiPlacement::At({0.5f, 1}, {0, -110}, {1000, 130}), "SCREEN GALLERY", 84,
          style::kAccent, engine::HAlign::Centre, true, 6)
      .wrap = false;
  engine::LayoutRect& coins =
      AddRect(root, "Coins", UiPlacement::At({0.5f, 1}, {0, -215}, {300, 80}));
  AddPicture(AddRect(coins.GetObject(), "Icon", UiPlacement::At({0, 0.5f}, {40, 0}, {72, 72})),
             "ui/icon_coin", {72, 72});
  engine::UiText& balance =
      AddText(coins.GetObject(), "Balance", UiPlacement::At({0, 0.5f}, {170, 0}, {180, 80}), "0",
              56, style::kText, engine::HAlign::Left, true, style::kTextOutline);
  balance.wrap = false;
  balance.GetObject().AddComponent<CurrencyText>();

  engine::LayoutRect& panelRect = AddPanel(
      root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, -130}, {kPanelWidth, kPanelHeight}));
  engine::SceneObject& panel = panelRect.GetObject();

  AddButton(panel, "Play", InPanel(-220, 120, {400, 136}), "PLAY");
  AddButton(panel, "Options", InPanel(220, 120, {400, 136}), "OPTIONS", ButtonStyle::Secondary);

  // A hold button: the label says when the hold has triggered.
  engine::LayoutRect& holdRect = AddRect(panel, "Hold", InPanel(-220, 290, {400, 136}));
  AddPicture(holdRect, "ui/button_secondary", {style::kButtonArtWidth, style::kButtonArtHeight},
             style::kButtonCorner);
  UiPlacement caption = UiPlacement::Fill(0);
  caption.anchoredPosition = {0, 4};
  AddLabel(AddRect(holdRect.GetObject(), "Label", caption), "HOLD ME", style::kButtonTextSize,
           style::kText, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  auto& hold = holdRect.GetObject().AddComponent<ButtonWithHoldEvent>();
  engine::UiText& status = AddText(panel, "HoldStatus", InPanel(220, 290, {400, 90}), "or just tap",
                                   42, style::kMutedText);
  status.wrap = false;
  pieces.holdStatus = &status;
  // Holding and clicking are separate events that write to one text, so it shows whichever fired
  // last.
  hold.m_OnButtonHeldDown.Subscribe(pieces, [&status] { status.SetText("HELD!"); });
  hold.onClick.Subscribe(pieces, [&status] { status.SetText("TAPPED"); });

  RowLabel(panel, "MUSIC", 450);
  pieces.toggle = &AddToggleSwitch(panel, InPanel(kControlX, 450, {220, 110}), style::kBad);

  RowLabel(panel, "HEALTH", 590);
  engine::UiSlider& health = AddBar(panel, "Health", 590, "ui/bar_fill_health");
  health.interactable = false;
  health.SetValueWithoutNotify(1);
  auto& gradual = health.GetObject().AddComponent<GradualSlider>();
  gradual.slider = &health;
  pieces.health = &gradual;

  RowLabel(panel, "VOLUME", 720);
  engine::UiSlider& volume = AddVolume(panel, 720);
  auto& snap = volume.GetObject().AddComponent<SimpleSlider>();
  // AddVolume returns just the slider, so the "OFF" text is looked up by name among the frame's
  // direct children. If the name differs, disabledLabel is not set here.
  for (const auto& child : volume.GetObject().Children()) {
    if (child->Name() == "Off") snap.disabledLabel = child.get();
  }
  // Comes after the label has been wired and raises no change event, so building the screen does
  // not count as the player moving the volume.
  volume.SetValueWithoutNotify(0.7f);

  AddChoices(panel, 990);

  // Effects along the bottom: a button that pops in with a hint bouncing over it, and a notice
  // that fades in and out.
  ButtonThatDepressesContentsWhenPressed& fresh =
      AddButton(panel, "New", InPanel(-220, 1390, {300, 120}), "NEW!");
  pieces.fresh = &fresh.GetObject().AddComponent<PopupButton>();
  // Sits 125 above the button. With centred pivots 25 units are free between them (1330 - 1305),
  // one more than the bounce distance of 24, so change the place and the bounce together.
  engine::LayoutRect& hint = AddRect(panel, "Hint", InPanel(-220, 1265, {80, 80}));
  AddPicture(hint, "ui/arrow", {80, 80});
  hint.GetObject().AddComponent<BouncingUIElement>().bounceDistance = 24;
  engine::UiText& saved = AddText(panel, "Saved", InPanel(220, 1390, {360, 100}), "SAVED!", 60,
                                  style::kGood, engine::HAlign::Centre, true, style::kTextOutline);
  saved.wrap = false;
  auto& fade = saved.GetObject().AddComponent<FadeInOutText>();
  fade.durationToShow = 1.5f;
  pieces.saved = &fade;

  AddDrawer(root, pieces);
}

}  // namespace

// Hands over the builder without calling it, so this must run before the template is asked for by
// name.
void RegisterGalleryControlsScreen(engine::Engine& engine) {
  engine.Templates().Register(kGalleryControlsTemplate, BuildControls);
}

}  // namespace handhold
