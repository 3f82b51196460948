/*
 * Registers two templates: a single option tile and the customise screen that fills its grids with
 * such tiles. The screen's builder creates the CustomisationUI component first, and the helpers
 * then hand it the preview figure, the hands switch, the three grids and their selection groups. A
 * tile joins a SelectibleOption to a SelectibleOptionUnlocker on its cover, so choosing and buying
 * take separate paths. Sizes are in canvas units, except the figure's parts, which are given in
 * world units and scaled.
 */
#include "content/screens/customise_layout.h"

#include <string>

#include "climber/customisation_player_character.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "customisation/currency_text.h"
#include "customisation/selectible_option.h"
#include "customisation/selectible_option_unlocker.h"
#include "customisation/single_selection_group.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/customisation_ui.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/toggle_switch.h"
#include "ui/ui_widget_type.h"

namespace handhold {

namespace {

namespace style = screen_style;
using engine::Vec2;

constexpr const char* kOptionTemplate = "CustomisationOption";
constexpr float kCell = 128;
constexpr float kCellGap = 10;
constexpr int kColumns = 7;
// The preview figure: canvas units per world unit of the climber's pictures.
constexpr float kFigureScale = 130;

// Pivots on the top centre, so `top` is the distance from the parent's top edge down to the rect's
// own, and a change of height only moves the bottom. `x` is measured from the middle.
UiPlacement FromTop(float x, float top, Vec2 size) {
  UiPlacement placement = UiPlacement::At({0.5f, 1}, {x, -top}, size);
  placement.pivot = {0.5f, 1};
  return placement;
}

// One option button: the tile, its icon, the chosen mark, its name, and while locked the veil
// with the padlock and price, whose tap asks and whose BUY pays.
void BuildOption(engine::SceneObject& root) {
  auto& rect = root.AddComponent<engine::LayoutRect>();
  rect.sizeDelta = {kCell, kCell};
  AddPicture(rect, "ui/option_frame", {kCell, kCell});
  auto& option = root.AddComponent<SelectibleOption>();
  engine::LayoutRect& icon =
      AddRect(root, "Icon", UiPlacement::At({0.5f, 0.5f}, {0, 10}, {100, 100}));
  auto& iconImage = icon.GetObject().AddComponent<engine::UiImage>();
  // Icons of different shapes share this 100 x 100 box; each is fitted inside it, not stretched.
  iconImage.preserveAspect = true;
  option.icon = &iconImage;
  engine::UiText& name = AddText(root, "Name", UiPlacement::At({0.5f, 0}, {0, 22}, {kCell, 36}), "",
                                 24, style::kText, engine::HAlign::Centre, true, 3);
  name.wrap = false;
  option.nameText = &name;
  // The negative inset lets the mark stand out 5 units on each side, so it is 138 across around a
  // tile of 128 and shows as a rim.
  engine::LayoutRect& mark = AddRect(root, "Selected", UiPlacement::Fill(-5));
  option.SelectedImage = &AddPicture(mark, "ui/option_selected", {kCell, kCell});
  root.AddComponent<engine::UiButton>().onClick.Subscribe(option, [&option] { option.Select(); });

  engine::LayoutRect& cover = AddRect(root, "LockedCover", UiPlacement::Fill(0));
  AddPicture(cover, "ui/lock_cover", {kCell, kCell});
  // Everything to do with buying is made under the cover, so hiding the cover takes the price, the
  // prompt and the warning with it.
  engine::SceneObject& c = cover.GetObject();
  AddPicture(AddRect(c, "Lock", UiPlacement::At({0.5f, 0.5f}, {0, 18}, {60, 60})), "ui/icon_lock",
             {60, 60});
  AddPicture(AddRect(c, "Coin", UiPlacement::At({0.5f, 0}, {-34, 26}, {34, 34})), "ui/icon_coin",
             {34, 34});
  engine::UiText& price = AddText(c, "Price", UiPlacement::At({0.5f, 0}, {22, 26}, {80, 40}), "",
                                  32, style::kAccent, engine::HAlign::Left, true, 3);
  price.wrap = false;
  // The cover has its own button over the tile's, so a tap on a locked option reaches the unlocker
  // and does not select the option.
  auto& buy = c.AddComponent<engine::UiButton>();
  auto& unlocker = c.AddComponent<SelectibleOptionUnlocker>();
  unlocker.correspondingOption = &option;
  unlocker.costText = &price;
  // The same colour the price is built with, so going back to the default after a change restores
  // the look it began with.
  unlocker.textDefaultColor = style::kAccent;
  buy.onClick.Subscribe(unlocker, [&unlocker] { unlocker.AttemptToPurchase(); });
  option.LockedCover = &c;

  ButtonThatDepressesContentsWhenPressed& prompt =
      AddButton(c, "Confirm", UiPlacement::At({0.5f, 0.5f}, {0, 8}, {kCell, 80}), "BUY");
  // ButtonLabel can return null, hence the test. The label is made smaller to fit a button only
  // one cell wide.
  if (engine::UiText* label = ButtonLabel(prompt.GetObject())) label->fontSize = 40;
  prompt.onClick.Subscribe(unlocker, [&unlocker] { unlocker.ConfirmPurchase(); });
  unlocker.confirmationPrompt = &prompt.GetObject();
  // Both the prompt and the warning below start hidden in the template, so a new tile shows just
  // its lock and price.
  prompt.GetObject().SetActive(false);
  engine::UiText& poor = AddText(c, "NotEnough", UiPlacement::At({0.5f, 1}, {0, -22}, {kCell, 36}),
                                 "NEED COINS", 20, style::kBad, engine::HAlign::Centre, true, 3);
  poor.wrap = false;
  unlocker.notEnoughMoneyPanel = &poor.GetObject();
  poor.GetObject().SetActive(false);
}

// A heading and the grid under it that the screen fills; returns the grid's selection group.
SingleSelectionGroup& AddGrid(engine::SceneObject& panel, const char* name, const char* heading,
                              float top, int rows, engine::Ref<engine::SceneObject>& gridOut) {
  AddText(panel, std::string(name) + "Heading", FromTop(0, top, {960, 60}), heading, 44,
          style::kAccent, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  // Gaps lie only between cells: 7 * 128 + 6 * 10 = 956 wide, and two rows take 2 * 128 + 10 =
  // 266.
  const float width = kColumns * kCell + (kColumns - 1) * kCellGap;
  const float height = rows * kCell + (rows - 1) * kCellGap;
  engine::LayoutRect& grid = AddRect(panel, name, FromTop(0, top + 64, {width, height}));
  auto& layout = grid.GetObject().AddComponent<engine::GridLayoutGroup>();
  layout.cellSize = {kCell, kCell};
  layout.spacing = {kCellGap, kCellGap};
  layout.constraint = engine::GridConstraint::FixedColumnCount;
  // Only the columns are fixed. `rows` does no more than size the rect, so it has to be large
  // enough for the options the grid is to hold: two rows give room for 14.
  layout.constraintCount = kColumns;
  // The screen needs both the grid object, to put tiles in, and the selection group; one goes out
  // through the parameter and the other is returned.
  gridOut = &grid.GetObject();
  return grid.GetObject().AddComponent<SingleSelectionGroup>();
}

// Takes the position and size in world units, measured from the torso's centre, and scales both by
// 130. The body's 1.6 x 1.32 becomes 208 x 171.6 on the canvas.
engine::UiImage& FigurePart(engine::SceneObject& figure, const char* name, const char* picture,
                            Vec2 at, Vec2 size) {
  engine::LayoutRect& rect =
      AddRect(figure, name, UiPlacement::At({0.5f, 0.5f}, at * kFigureScale, size * kFigureScale));
  return AddPicture(rect, picture, size * kFigureScale);
}

// The figure: torso, head, eyes, mouth, the accessory and two hands, placed as on the climber.
void AddPreview(engine::SceneObject& root, CustomisationUI& screen) {
  engine::LayoutRect& area = AddRect(root, "Preview", FromTop(-170, 300, {560, 500}));
  // The parts are anchored to this rect's centre and bring their own sizes, so its 10 x 10 serves
  // only as an origin.
  engine::LayoutRect& figureRect = AddRect(area.GetObject(), "CustomisationPlayerCharacter",
                                           UiPlacement::At({0.5f, 0.5f}, {0, -120}, {10, 10}));
  engine::SceneObject& f = figureRect.GetObject();
  FigurePart(f, "Body", "climber/climber_body", {0, 0}, {1.6f, 1.32f});
  engine::UiImage& face = FigurePart(f, "Face", "climber/climber_face", {0, 1.05f}, {1.4f, 1.3f});
  // The figure faces the viewer, so its left eye and left hand have positive x and appear on the
  // right.
  FigurePart(f, "LeftEye", "climber/climber_eye_left", {0.25f, 1.13f}, {0.42f, 0.42f});
  FigurePart(f, "RightEye", "climber/climber_eye_right", {-0.25f, 1.13f}, {0.42f, 0.42f});
  FigurePart(f, "Mouth", "climber/climber_mouth_happy", {0, 0.73f}, {0.6f, 0.4f});
  engine::LayoutRect& accessory =
      AddRect(f, "Accessory", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {1, 1}));
  // Left without a picture, since the accessory worn depends on the player's choice. It is made
  // after the face and before the hands, which keeps that order when they overlap.
  auto& accessoryImage = accessory.GetObject().AddComponent<engine::UiImage>();
  engine::UiImage& left =
      FigurePart(f, "LeftHand", "climber/hand_classic_clasped", {1.15f, 1.2f}, {0.7f, 0.7f});
  // The pictures are the climber's right hand; the left one is its mirror image.
  left.GetTransform().SetLocalScale({-1, 1, 1});
  engine::UiImage& right =
      FigurePart(f, "RightHand", "climber/hand_classic_clasped", {-1.15f, 1.2f}, {0.7f, 0.7f});
  auto& figure = f.AddComponent<CustomisationPlayerCharacter>();
  // The same scale the parts were laid out with; with another value, anything the component places
  // in world units would not line up with them.
  figure.unitsToCanvas = kFigureScale;
  figure.baseFace = &face;
  figure.accessory = &accessoryImage;
  figure.leftHand = &left;
  figure.rightHand = &right;
  screen.preview = &figure;

  // The hands switch, to the figure's right: on shows the hands open.
  engine::LayoutRect& toggleArea = AddRect(root, "HandsSwitch", FromTop(330, 420, {300, 220}));
  AddText(toggleArea.GetObject(), "Label", UiPlacement::At({0.5f, 1}, {0, -30}, {300, 60}),
          "OPEN HANDS", 40, style::kText, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  ToggleSwitch& toggle =
      AddToggleSwitch(toggleArea.GetObject(), UiPlacement::At({0.5f, 0.5f}, {0, -20}, {220, 110}),
                      style::kMutedText);
  screen.handsToggle = &toggle;
}

// Adds the screen component before any of its parts, because AddPreview and AddGrid write straight
// into its fields.
void BuildCustomise(engine::SceneObject& root, engine::TemplateHandle option) {
  root.AddComponent<engine::LayoutRect>().Stretch();
  auto& screen = root.AddComponent<CustomisationUI>();
  screen.storeOptionPrefab = option;
  AddText(root, "Title", FromTop(0, 60, {1000, 130}), "CLIMBER", 110, style::kAccent,
          engine::HAlign::Centre, true, 6)
      .wrap = false;
  engine::LayoutRect& coins = AddRect(root, "Coins", FromTop(0, 200, {300, 80}));
  AddPicture(AddRect(coins.GetObject(), "Icon", UiPlacement::At({0, 0.5f}, {40, 0}, {72, 72})),
             "ui/icon_coin", {72, 72});
  engine::UiText& balance =
      AddText(coins.GetObject(), "Balance", UiPlacement::At({0, 0.5f}, {170, 0}, {180, 80}), "0",
              56, style::kText, engine::HAlign::Left, true, style::kTextOutline);
  balance.wrap = false;
  balance.GetObject().AddComponent<CurrencyText>();
  AddPreview(root, screen);

  engine::LayoutRect& panel = AddPanel(root, "Panel", FromTop(0, 820, {1040, 960}));
  engine::SceneObject& p = panel.GetObject();
  // The sections stack down the 960-high panel. Each grid starts 64 below its heading's top, so
  // they cover 88 to 354, 454 to 582 and 674 to 940; adding a row means moving the sections below
  // it or enlarging the panel.
  screen.accSelectionGroup = &AddGrid(p, "Accessories", "ACCESSORY", 24, 2, screen.accButtonGrid);
  screen.handSelectionGroup = &AddGrid(p, "Hands", "HANDS", 390, 1, screen.handButtonGrid);
  screen.skinSelectionGroup = &AddGrid(p, "SkinColours", "SKIN", 610, 2, screen.skinButtonGrid);

  UiPlacement back = UiPlacement::At({0.5f, 0}, {0, 40}, {340, 120});
  // Pivots on the bottom edge, so the button's foot stays 40 above the screen's.
  back.pivot = {0.5f, 0};
  AddButton(root, "BackButton", back, "BACK", ButtonStyle::Secondary)
      .onClick.Subscribe(screen, [&screen] { screen.GenericBackButton(); });
}

}  // namespace

void RegisterCustomiseScreen(engine::Engine& engine) {
  engine::TemplateRegistry& templates = engine.Templates();
  // The option goes first because the screen's builder needs its handle. The lambda captures the
  // handle by value, as it is kept and run after this function has returned.
  const engine::TemplateHandle option = templates.Register(kOptionTemplate, BuildOption);
  templates.Register(UiWidgetTemplateName(UiWidgetType::Customise),
                     [option](engine::SceneObject& root) { BuildCustomise(root, option); });
}

}  // namespace handhold
