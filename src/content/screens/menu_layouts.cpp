/*
 * Builds the object trees of the menu screens in code and registers each builder as a template. A
 * builder gets an empty root, stretches it, adds the component that runs the screen, then lays out
 * panels, texts and buttons with the small placement helpers at the top. Control flows through the
 * buttons: a click calls a method on the screen's component. Data flows the other way, through
 * pointers to texts, images and panels that the builder stores in that component's fields. Texts
 * created empty are filled through those pointers, so a new field needs both its layout and its
 * assignment here.
 */
#include "content/screens/menu_layouts.h"

#include <array>
#include <string>

#include "audio/sound_effect_manager.h"
#include "audio/volume_controls.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_art.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "screens/challenge_results_screen.h"
#include "screens/climbing_game_mode_ui.h"
#include "screens/daily_challenge_button.h"
#include "screens/leaderboard_listing.h"
#include "screens/leaderboard_menu.h"
#include "screens/name_selection_ui.h"
#include "screens/playfab_leaderboard_reset_timer_ui.h"
#include "screens/playfab_reconnect_button.h"
#include "screens/title_screen_ui.h"
#include "screens/welcome_ui.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/pause_darkener.h"
#include "ui/toggle_switch.h"
#include "ui/ui_widget.h"
#include "ui/ui_widget_type.h"

namespace handhold {

namespace {

namespace style = screen_style;
using engine::Vec2;

constexpr Vec2 kMenuButton{720, 150};
constexpr Vec2 kSmallButton{340, 130};
// Leaderboard rows are light cards on the panel, so their figures take this dark grey instead of
// style::kText.
constexpr engine::Color kRowCard = engine::Color::FromHex(0xF2F4F7);
constexpr engine::Color kRowText = engine::Color::FromHex(0x525252);
constexpr float kTitleSize = 150;

// The builders in this file call this before anything else, so the panels they place afterwards
// have a stretched rect to be anchored in. It adds no Canvas, so the size comes from whatever the
// root is parented to.
engine::LayoutRect& ScreenRoot(engine::SceneObject& root) {
  auto& rect = root.AddComponent<engine::LayoutRect>();
  rect.Stretch();
  return rect;
}

// Anchor and pivot both sit at the top centre, so top is the distance from the parent's top edge
// down to the element's own top edge. Y grows upwards, hence the minus sign. FromTop(230, {820,
// 80}) covers 230 to 310 below the parent's top. It centres the element; callers that want columns
// overwrite anchoredPosition.x afterwards.
UiPlacement FromTop(float top, Vec2 size) {
  UiPlacement placement = UiPlacement::At({0.5f, 1}, {0, -top}, size);
  placement.pivot = {0.5f, 1};
  return placement;
}

// The mirror of FromTop, with x as the offset of the element's centre from the parent's centre
// line. FromBottom(-215, 70, {400, 140}) spans x from -415 to -15 and 70 to 210 above the bottom
// edge.
UiPlacement FromBottom(float x, float bottom, Vec2 size) {
  UiPlacement placement = UiPlacement::At({0.5f, 0}, {x, bottom}, size);
  placement.pivot = {0.5f, 0};
  return placement;
}

engine::UiText& Heading(engine::SceneObject& parent, const std::string& text, float top,
                        float size = style::kHeadingSize * 1.3f) {
  // The row height follows the font size at one and a half times, so a caller that changes the
  // size needs no separate height. With wrapping off, a long title runs wide instead of breaking
  // into a second line that the row has no room for.
  engine::UiText& heading =
      AddText(parent, "Heading", UiPlacement::Row(1, -top, size * 1.5f, 40), text, size,
              style::kAccent, engine::HAlign::Centre, true, style::kTextOutline);
  heading.wrap = false;
  return heading;
}

template <typename Action>
ButtonThatDepressesContentsWhenPressed& Button(engine::SceneObject& parent, const char* name,
                                               const UiPlacement& placement,
                                               const std::string& label, ButtonStyle look,
                                               engine::Component& owner, Action action) {
  // Callers pass as owner the same component their action calls into. Keep to that when adding a
  // button, since the action holds only a reference to the component.
  auto& button = AddButton(parent, name, placement, label, look);
  button.onClick.Subscribe(owner, action);
  return button;
}

// The back button every screen but the title menu has, at the panel's foot.
void BackButton(engine::SceneObject& panel, UiWidget& widget, float bottom = 60) {
  // LeaderboardMenu, ClimbingGameModeUI and ChallengeResultsScreen are passed as UiWidget too, so
  // their screens need no separate UiWidget component to go back.
  Button(panel, "BackButton", FromBottom(0, bottom, kSmallButton), "BACK", ButtonStyle::Secondary,
         widget, [&widget] { widget.GenericBackButton(); });
}

// ---- title menu

void AddDebugSwitch(engine::SceneObject& parent, TitleScreenUI& title) {
  engine::LayoutRect& row = AddRect(parent, "DebugSwitch", FromBottom(-150, 0, {300, 110}));
  AddText(row.GetObject(), "Caption", UiPlacement::At({0, 0.5f}, {60, 0}, {120, 80}), "DEBUG", 40,
          style::kText, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  engine::LayoutRect& track =
      AddRect(row.GetObject(), "Track", UiPlacement::At({1, 0.5f}, {-90, 0}, {170, 80}));
  AddPicture(track, "ui/bar_frame", {170, 80}, 32);
  engine::LayoutRect& knob = AddRect(
      track.GetObject(), "Knob", UiPlacement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {46, 60}});
  knob.GetObject().AddComponent<engine::UiImage>();
  // The button and the switch sit on the track object, so the tap area is the 170 by 80 track and
  // not the caption beside it.
  track.GetObject().AddComponent<engine::UiButton>();
  auto& toggle = track.GetObject().AddComponent<ToggleSwitch>();
  toggle.movingPiece = &knob;
  toggle.offColour = style::kBad;
  toggle.onColour = style::kGood;
  // The knob's pivot is its left edge, so these are left-edge positions. The knob is 46 wide: off
  // it covers 12 to 58, on it covers 112 to 158, which leaves the same 12 free at the right end of
  // the 170 wide track.
  toggle.offPos = 12;
  toggle.onPos = 112;
  title.debugToggle = &toggle;
}

// Four small buttons in a row along the top edge, for trying the advertising client by hand.
void AddAdvertTestButtons(engine::SceneObject& parent, TitleScreenUI& title) {
  struct TestButton {
    const char* name;
    const char* label;
    void (TitleScreenUI::*action)();
  };
  // The table pairs each button with a member function pointer, so a further button is one more
  // line here, plus a new starting x below.
  constexpr TestButton kButtons[] = {
      {"TestInterstitialButton", "TEST INTERSTITIAL", &TitleScreenUI::TestInterstitialAd},
      {"TestVideoButton", "TEST VIDEO", &TitleScreenUI::TestVideoAd},
      {"DiagnoseButton", "AD INFO", &TitleScreenUI::DiagnoseProblem},
      {"InitAdsButton", "INIT ADS", &TitleScreenUI::InitAds},
  };
  constexpr Vec2 kSize{246, 84};
  constexpr float kGap = 12;
  // Centre of the first of four buttons. The step is 246 + 12 = 258, so the centres fall at -387,
  // -129, 129 and 387, and the row is 1020 wide. The factor 1.5 holds for four buttons only.
  float x = -1.5f * (kSize.x + kGap);
  for (const TestButton& b : kButtons) {
    UiPlacement placement = FromTop(30, kSize);
    placement.anchoredPosition.x = x;
    x += kSize.x + kGap;
    // The member pointer is copied into the lambda because kButtons is local to this function and
    // is gone by the time a click arrives. title may be captured by reference, as that refers to
    // the component itself and not to the parameter.
    auto& button = Button(parent, b.name, placement, b.label, ButtonStyle::Secondary, title,
                          [&title, action = b.action] { (title.*action)(); });
    if (engine::UiText* label = ButtonLabel(button.GetObject())) {
      // This compares pointers, not text. It picks out the first entry because b refers to an
      // element of the same table. That entry has the longest label and gets the smaller font to
      // fit the same 246 width.
      label->fontSize = b.label == kButtons[0].label ? 22 : 28;
    }
  }
}

// Two components share the root: TitleScreenUI starts the game modes and runs the developer
// actions, while UiWidget serves the buttons that only open another menu. The welcome handle is
// stored in the title, which makes the pop-up available to it without a lookup by name.
void BuildTitleMenu(engine::SceneObject& root, engine::TemplateHandle welcome) {
  ScreenRoot(root);
  auto& widget = root.AddComponent<UiWidget>();
  auto& title = root.AddComponent<TitleScreenUI>();
  title.welcomeUiPrefab = welcome;

  engine::UiText& name = AddText(root, "Title", FromTop(190, {1000, 240}), "HANDHOLD", kTitleSize,
                                 style::kAccent, engine::HAlign::Centre, true, 10);
  name.wrap = false;
  AddText(root, "Tagline", FromTop(420, {1000, 80}), "HOW HIGH CAN YOU CLIMB?", 52, style::kText,
          engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;

  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, -140}, {880, 1000}));
  engine::SceneObject& p = panel.GetObject();
  float top = 70;
  // A running cursor: each call places one element at top and moves top past it plus a gap of 26.
  // The three 150 high buttons land at 70, 246 and 422, and top ends at 598. The calls must
  // therefore stay in the order the buttons appear on screen.
  auto row = [&top](Vec2 size) {
    UiPlacement placement = FromTop(top, size);
    top += size.y + 26;
    return placement;
  };
  Button(p, "InfiniteButton", row(kMenuButton), "INFINITE CLIMB", ButtonStyle::Primary, title,
         [&title] { title.PlayInfinite(); });
  Button(p, "TimedButton", row(kMenuButton), "TIMED CLIMB", ButtonStyle::Primary, title,
         [&title] { title.PlayFixedHeight(); });
  Button(p, "TutorialButton", row(kMenuButton), "TUTORIAL", ButtonStyle::Secondary, title,
         [&title] { title.PlayTutorial(); });
  // Extra space that sets the small buttons apart from the large ones: the first pair starts at
  // 618 instead of 598.
  top += 20;
  // Two small buttons a row: the screens only reachable from here.
  auto pair = [&](const char* leftName, const char* leftLabel, UiWidgetType leftType,
                  const char* rightName, const char* rightLabel, UiWidgetType rightType) {
    // Two widths and the gap give 347 + 26 + 347 = 720, the width of kMenuButton, so the pairs
    // line up with the large buttons above. Change one and the other has to follow. The second
    // pair ends at 774 + 130 = 904, inside the 1000 high panel.
    const Vec2 size{347, 130};
    UiPlacement left = FromTop(top, size);
    left.anchoredPosition.x = -size.x / 2 - 13;
    UiPlacement right = FromTop(top, size);
    right.anchoredPosition.x = size.x / 2 + 13;
    top += size.y + 26;
    // The menu type is a parameter of this helper, so it must be copied into the handler, which
    // outlives the call.
    Button(p, leftName, left, leftLabel, ButtonStyle::Secondary, widget,
           [&widget, leftType] { widget.GoToMenu(leftType); });
    Button(p, rightName, right, rightLabel, ButtonStyle::Secondary, widget,
           [&widget, rightType] { widget.GoToMenu(rightType); });
  };
  pair("LeaderboardButton", "BOARDS", UiWidgetType::Leaderboard, "CustomiseButton", "CLIMBER",
       UiWidgetType::Customise);
  pair("OptionsButton", "OPTIONS", UiWidgetType::Options, "CreditsButton", "CREDITS",
       UiWidgetType::Credits);

  // Lower left corner: the reconnect button, there only while offline.
  UiPlacement corner = UiPlacement::At({0, 0}, {40, 40}, {360, 120});
  // With the pivot in the same corner as the anchor, the 40 offsets are margins from the screen
  // edges to the button's edges.
  corner.pivot = {0, 0};
  // AddButton is used directly here because the handler's owner, PlayfabReconnectButton, lives on
  // the button's own object and cannot exist before it.
  auto& reconnect = AddButton(root, "ReconnectButton", corner, "RECONNECT", ButtonStyle::Secondary);
  auto& reconnectButton = reconnect.GetObject().AddComponent<PlayfabReconnectButton>();
  reconnect.onClick.Subscribe(reconnectButton,
                              [&reconnectButton] { reconnectButton.ButtonPressed(); });
  if (engine::UiText* label = ButtonLabel(reconnect.GetObject())) label->fontSize = 44;

  // Developer aids, shown only in a --dev game: the debug switch lower right, the advert test
  // buttons along the top edge.
  engine::LayoutRect& developer = AddRect(root, "DeveloperPanel", UiPlacement::Fill());
  UiPlacement devCorner = UiPlacement::At({1, 0}, {-40, 40}, {300, 110});
  devCorner.pivot = {1, 0};
  AddDebugSwitch(AddRect(developer.GetObject(), "DebugCorner", devCorner).GetObject(), title);
  AddAdvertTestButtons(developer.GetObject(), title);
  title.developerPanel = &developer.GetObject();
}

void BuildWelcome(engine::SceneObject& root) {
  // WelcomeUI is handed its veil and its panel as fields, so both have to be built here. The two
  // buttons answer through the same GiveResponse: true for the tutorial, false for not now.
  ScreenRoot(root);
  auto& welcome = root.AddComponent<WelcomeUI>();
  engine::LayoutRect& veil = AddRect(root, "Darkener", UiPlacement::Fill());
  // The veil starts fully transparent, and any darkening is left to the PauseDarkener placed on
  // the same object.
  veil.GetObject().AddComponent<engine::UiImage>().color = engine::Color::Clear();
  welcome.pauseDarkener = &veil.GetObject().AddComponent<PauseDarkener>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {920, 860}));
  welcome.messagePanel = &panel;
  engine::SceneObject& p = panel.GetObject();
  Heading(p, "WELCOME!", 110, style::kHeadingSize * 1.2f);
  UiPlacement body = UiPlacement::Fill(0);
  // Fill ties the text to the panel's edges, so sizeDelta is what is taken off the panel: 920 -
  // 130 = 790 wide and 860 - 420 = 440 high. The shift of 40 upwards leaves more room at the foot,
  // where the buttons stand.
  body.anchoredPosition = {0, 40};
  body.sizeDelta = {-130, -420};
  AddText(p, "Description", body,
          "Climb as high as you can: swipe to fling your climber from hold to hold, and dodge "
          "what falls. New here? The tutorial shows you the ropes in a minute.",
          style::kBodySize, style::kText, engine::HAlign::Centre, false);
  // Half a button plus 20, so x is 210 and the two buttons stand 40 apart around the centre line.
  const float x = 380.0f / 2 + 20;
  Button(p, "RejectButton", FromBottom(-x, 70, {380, 136}), "NOT NOW", ButtonStyle::Secondary,
         welcome, [&welcome] { welcome.GiveResponse(false); });
  Button(p, "ConfirmButton", FromBottom(x, 70, {380, 136}), "TUTORIAL", ButtonStyle::Primary,
         welcome, [&welcome] { welcome.GiveResponse(true); });
}

// ---- options and credits

engine::UiSlider& AddVolumeSlider(engine::SceneObject& panel, const char* name,
                                  const std::string& caption, float top) {
  // One slider block is the caption at top and the track 90 lower. The 72 high track ends at top +
  // 162, which is why the caller can space blocks 220 apart. The caption's object takes the
  // slider's name plus a suffix, keeping sibling names distinct.
  AddText(panel, std::string(name) + "Caption", FromTop(top, {700, 70}), caption, 48, style::kText,
          engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  engine::LayoutRect& track = AddRect(panel, name, FromTop(top + 90, {640, 72}));
  AddPicture(track, "ui/bar_frame", {640, 72}, 32);
  engine::SceneObject& t = track.GetObject();
  // An inset of 10 on each side turns the 640 by 72 track into 620 by 52, the size the fill art is
  // made for below.
  engine::LayoutRect& fillArea = AddRect(t, "Fill Area", UiPlacement::Fill(10));
  // Both horizontal anchors are at the left edge and sizeDelta is zero, so the fill starts with no
  // width and full height. Its width is left to the slider, which receives it as fillRect.
  engine::LayoutRect& fill = AddRect(fillArea.GetObject(), "Fill",
                                     UiPlacement{{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  AddPicture(fill, "ui/bar_fill_stamina", {620, 52}, 20).color = style::kAccent;
  // The area is 50 narrower than the track, so it runs from 25 to 615 of the 640. A handle centred
  // on either end of it sticks out 25 past the track, not the full half of its 100 width.
  engine::LayoutRect& handleArea =
      AddRect(t, "Handle Area", UiPlacement{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-50, 0}});
  engine::LayoutRect& handle =
      AddRect(handleArea.GetObject(), "Handle",
              UiPlacement{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  AddPicture(handle, "ui/button", {100, 100}, 40);
  auto& slider = t.AddComponent<engine::UiSlider>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  return slider;
}

void BuildOptions(engine::SceneObject& root) {
  ScreenRoot(root);
  auto& widget = root.AddComponent<UiWidget>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {900, 900}));
  engine::SceneObject& p = panel.GetObject();
  Heading(p, "OPTIONS", 105);
  // The sliders are made first and then handed over by address; VolumeControls sits on the panel
  // and holds no layout of its own.
  auto& controls = p.AddComponent<VolumeControls>();
  controls.MusicSlider = &AddVolumeSlider(p, "MusicSlider", "MUSIC", 260);
  controls.EffectSlider = &AddVolumeSlider(p, "EffectSlider", "SOUND EFFECTS", 480);
  // Main::instance is read at the moment the screen is built, so it has to be set before this
  // template is used.
  controls.gameInstance = Main::instance;
  BackButton(p, widget);
}

void BuildCredits(engine::SceneObject& root) {
  ScreenRoot(root);
  auto& widget = root.AddComponent<UiWidget>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {900, 1200}));
  engine::SceneObject& p = panel.GetObject();
  Heading(p, "CREDITS", 105);
  // The text box is the panel less the deltas: 900 - 120 = 780 wide and 1200 - 480 = 720 high. The
  // 480 keeps it off the heading above and the back button below, so longer credits need a taller
  // panel.
  UiPlacement body = UiPlacement::Fill(0);
  body.anchoredPosition = {0, 10};
  body.sizeDelta = {-120, -480};
  AddText(p, "Body", body,
          "HANDHOLD\n\nDesign, code, art and music\nthe Handhold team\n\nBuilt with SDL2, "
          "Box2D, Cairo, librsvg, FluidSynth and the DejaVu fonts\n\nThanks for climbing!",
          style::kBodySize, style::kText, engine::HAlign::Centre, false);
  BackButton(p, widget);
}

// ---- name chooser

void BuildNameChooser(engine::SceneObject& root) {
  ScreenRoot(root);
  // NameSelectionUI works on four slots that share one index: nameImages, nameTexts and the
  // argument of Select all use the same id.
  auto& chooser = root.AddComponent<NameSelectionUI>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {940, 1400}));
  engine::SceneObject& p = panel.GetObject();
  Heading(p, "PICK A NAME", 105);
  AddText(p, "Hint", FromTop(230, {820, 80}), "Your name on the leaderboards", 42,
          style::kMutedText, engine::HAlign::Centre, false)
      .wrap = false;
  // Ids run from 0 to 3 while the object names run from Name1 to Name4. The rows start at 340,
  // 510, 680 and 850; the last ends at 990, just above the status line at 1030. A fifth name would
  // need room here and larger arrays in the chooser.
  for (int id = 0; id < 4; ++id) {
    const std::string name = "Name" + std::to_string(id + 1);
    auto& button =
        AddButton(p, name, FromTop(340 + 170.0f * id, {820, 140}), "", ButtonStyle::Secondary);
    engine::SceneObject& b = button.GetObject();
    chooser.nameImages[static_cast<size_t>(id)] = b.GetComponent<engine::UiImage>();
    if (engine::UiText* label = ButtonLabel(b)) {
      label->fontSize = 46;
      chooser.nameTexts[static_cast<size_t>(id)] = label;
    }
    // id is copied, since the loop variable changes and is gone by the time of the click. Each
    // button thus selects its own slot.
    button.onClick.Subscribe(chooser, [&chooser, id] { chooser.Select(id); });
  }
  // Empty until the chooser has something to report. The kBad colour suits it to error messages.
  chooser.statusText = &AddText(p, "Status", FromTop(1030, {860, 70}), "", 40, style::kBad,
                                engine::HAlign::Centre, true, style::kTextOutline);
  Button(p, "MoreNamesButton", FromBottom(-215, 70, {400, 140}), "MORE NAMES",
         ButtonStyle::Secondary, chooser, [&chooser] { chooser.GetMoreNames(); });
  Button(p, "ConfirmButton", FromBottom(215, 70, {400, 140}), "CONFIRM", ButtonStyle::Primary,
         chooser, [&chooser] { chooser.SetName(); });
}

// ---- leaderboard

void BuildLeaderboard(engine::SceneObject& root) {
  ScreenRoot(root);
  auto& menu = root.AddComponent<LeaderboardMenu>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {980, 1640}));
  engine::SceneObject& p = panel.GetObject();
  // The title text is only a starting value; the menu keeps the pointer so it can name the mode
  // whose board is on show.
  menu.ModeTitleText = &Heading(p, "INFINITE CLIMB", 100);

  // The two tabs: today's board and the one before.
  auto tab = [&](const char* name, const char* label, float x, bool previous) {
    // Each tab is 420 wide and centred 220 to either side, which leaves 20 between them.
    UiPlacement placement = FromTop(230, {420, 110});
    placement.anchoredPosition.x = x;
    auto& button = AddButton(p, name, placement, label, ButtonStyle::Primary);
    auto* image = button.GetObject().GetComponent<engine::UiImage>();
    // Both tabs are built alike and differ only in which image field they fill and which method
    // they call. The menu gets the images so it can mark the open tab.
    if (previous) {
      menu.previousTabPanelImage = image;
      button.onClick.Subscribe(menu, [&menu] { menu.SwitchToPreviousLeaderboard(); });
    } else {
      menu.currentTabPanelImage = image;
      button.onClick.Subscribe(menu, [&menu] { menu.SwitchToCurrentLeaderboard(); });
    }
    if (engine::UiText* text = ButtonLabel(button.GetObject())) text->fontSize = 46;
  };
  tab("CurrentTab", "CURRENT", -220, false);
  tab("PreviousTab", "PREVIOUS", 220, true);

  // Six rows at a step of 128: each card is 112 high, so 16 is left between cards. The block
  // covers 370 to 1138 below the panel's top. The loading panel further down repeats this
  // placement and must change with it.
  engine::LayoutRect& rows = AddRect(p, "Rows", FromTop(370, {880, 6 * 128.0f}));
  for (int i = 0; i < 6; ++i) {
    engine::LayoutRect& card =
        AddRect(rows.GetObject(), "Row" + std::to_string(i + 1), FromTop(128.0f * i, {880, 112}));
    card.GetObject().AddComponent<engine::UiImage>().color = kRowCard;
    // The listing must exist before the labels are made, because the name label takes its colour
    // from listing.regColour.
    auto& listing = card.GetObject().AddComponent<LeaderboardListing>();
    engine::SceneObject& c = card.GetObject();
    auto label = [&](const char* name, engine::Vec2 anchor, float x, float width,
                     engine::HAlign align, engine::Color colour) {
      // The pivot follows the anchor's side, so x is the margin from that side to the label's near
      // edge. On the 880 wide card the name covers 96 to 636, and the score, 20 in from the right,
      // covers 660 to 860.
      UiPlacement placement = UiPlacement::At(anchor, {x, 0}, {width, 100});
      placement.pivot = {anchor.x, 0.5f};
      engine::UiText& text = AddText(c, name, placement, "", 44, colour, align, true);
      text.wrap = false;
      return &text;
    };
    listing.positionText = label("Position", {0, 0.5f}, 22, 80, engine::HAlign::Left, kRowText);
    listing.nameText = label("Name", {0, 0.5f}, 96, 540, engine::HAlign::Left, listing.regColour);
    listing.scoreText = label("Score", {1, 0.5f}, -20, 200, engine::HAlign::Right, kRowText);
    // Names run to 25 characters: the name is a little smaller than the figures beside it.
    listing.positionText.Get()->fontSize = 36;
    listing.nameText.Get()->fontSize = 33;
    listing.scoreText.Get()->fontSize = 36;
    // Added from top to bottom, so an index in leaderboardListings is also the row's place on
    // screen.
    menu.leaderboardListings.push_back(&listing);
  }
  // A child of the rows block, so it lies in the same area as the cards and is covered along with
  // them by the loading panel.
  menu.emptyBoardText = &AddText(rows.GetObject(), "EmptyBoard", FromTop(300, {860, 120}), "", 46,
                                 style::kText, engine::HAlign::Centre, true, style::kTextOutline);

  // Same place and size as the rows, but slightly see-through, so the cards stay faintly visible
  // while a page loads.
  engine::LayoutRect& loading = AddRect(p, "LoadingPanel", FromTop(370, {880, 6 * 128.0f}));
  loading.GetObject().AddComponent<engine::UiImage>().color =
      engine::Color{0.18f, 0.23f, 0.3f, 0.85f};
  AddText(loading.GetObject(), "Text", UiPlacement::Fill(), "LOADING...", 60, style::kAccent,
          engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  menu.loadingPanel = &loading.GetObject();
  // Starts hidden. The menu holds the pointer and can switch the panel on when it begins to load.
  loading.GetObject().SetActive(false);

  // Paging: up, down, the top and the player's page; back below.
  const Vec2 pageButton{200, 120};
  const float pageRow = 260;
  Button(p, "TopButton", FromBottom(-330, pageRow, pageButton), "TOP", ButtonStyle::Secondary, menu,
         [&menu] { menu.ScrollToTop(); });
  Button(p, "UpButton", FromBottom(-110, pageRow, pageButton), "UP", ButtonStyle::Secondary, menu,
         [&menu] { menu.ScrollUp(); });
  Button(p, "DownButton", FromBottom(110, pageRow, pageButton), "DOWN", ButtonStyle::Secondary,
         menu, [&menu] { menu.ScrollDown(); });
  Button(p, "YouButton", FromBottom(330, pageRow, pageButton), "YOU", ButtonStyle::Primary, menu,
         [&menu] { menu.ScrollToYou(); });
  BackButton(p, menu, 70);
}

// ---- mode menus

// A dark veil over the standing rows (loading, offline).
engine::LayoutRect& StandingCover(engine::SceneObject& panel, const char* name) {
  // Same place and size as the Standing block in BuildModeMenu. The two must be changed together,
  // or a strip of the rows shows beside the cover.
  engine::LayoutRect& cover = AddRect(panel, name, FromTop(350, {820, 420}));
  // Opaque: nothing of the rows below shows through.
  cover.GetObject().AddComponent<engine::UiImage>().color = engine::Color{0.18f, 0.23f, 0.3f, 1};
  // Covers start hidden; the caller stores the object in the menu so it can be switched on later.
  cover.GetObject().SetActive(false);
  return cover;
}

// BACK and YESTERDAY side by side at the panel's foot.
void ModeMenuFoot(engine::SceneObject& panel, UiWidget& widget) {
  // Two buttons of 380 with x at 190 + 13 = 203 give a gap of 26 and a total of 786, within the
  // 900 wide panel.
  const Vec2 size{380, kSmallButton.y};
  const float x = size.x / 2 + 13;
  Button(panel, "BackButton", FromBottom(-x, 60, size), "BACK", ButtonStyle::Secondary, widget,
         [&widget] { widget.GenericBackButton(); });
  auto& results =
      Button(panel, "ResultsButton", FromBottom(x, 60, size), "YESTERDAY", ButtonStyle::Secondary,
             widget, [&widget] { widget.GoToMenu(UiWidgetType::ChallengeResults); });
  if (engine::UiText* label = ButtonLabel(results.GetObject())) label->fontSize = 46;
}

// The timed menu's challenge button with its icon and the line that counts the tries.
void AddChallengeButton(engine::SceneObject& panel, ClimbingGameModeUI& menu) {
  // A press takes two steps: the click goes to DailyChallengeButton, and the climb starts only
  // when that component raises one of its begin events. The component also gets the caption, icon
  // and tries text, so the button's look is in its hands.
  auto& button = AddButton(panel, "ChallengeButton", FromBottom(0, 265, {820, 150}),
                           DailyChallengeButton::kDailyCaption, ButtonStyle::Primary);
  engine::SceneObject& b = button.GetObject();
  auto& challenge = b.AddComponent<DailyChallengeButton>();
  challenge.confirmPlayingAd = true;
  if (engine::UiText* caption = ButtonLabel(b)) {
    caption->fontSize = 46;
    if (auto* rect = caption->GetObject().GetComponent<engine::LayoutRect>()) {
      // Makes room for the icon. The caption shrinks to 820 - 180 = 640 and moves 56 right, so it
      // covers 146 to 786 of the button, while the icon covers 30 to 126.
      rect->anchoredPosition.x = 56;
      rect->sizeDelta.x = -180;
    }
    challenge.buttonText = caption;
  }
  engine::LayoutRect& icon = AddRect(b, "Icon", UiPlacement::At({0, 0.5f}, {78, 4}, {96, 96}));
  engine::UiImage& image = AddPicture(icon, "ui/icon_challenge", {96, 96});
  // Both icons are prepared now at the same 96 by 96 size, so swapping one for the other needs no
  // new layout.
  challenge.standardIconSprite = image.sprite;
  // Making a sprite needs the canvas. If the icon is under none when built, adIconSprite simply
  // keeps its initial value.
  if (const engine::Canvas* canvas = icon.GetCanvas()) {
    challenge.adIconSprite = engine::MakeUiSprite(*canvas, "ui/icon_advert", {96, 96}, {});
  }
  challenge.buttonIcon = &image;
  button.onClick.Subscribe(challenge, [&challenge] { challenge.ButtonPressed(); });
  // Daily and weekly challenges lead to the same call, so the menu is not told here which of them
  // began.
  challenge.BeginDailyChallenge.Subscribe(menu, [&menu] { menu.PlayGame(); });
  challenge.BeginWeeklyChallenge.Subscribe(menu, [&menu] { menu.PlayGame(); });
  engine::UiText& tries = AddText(panel, "Tries", FromBottom(0, 200, {820, 56}), "", 38,
                                  style::kMutedText, engine::HAlign::Centre, true);
  tries.wrap = false;
  challenge.triesText = &tries;
}

// The menu before a run: the player's standing on the mode's board, the reset countdown, and the
// way in: CLIMB! for the endless climb; for the timed climb the daily challenge, or offline a
// practice climb that counts on no board.
void BuildModeMenu(engine::SceneObject& root, const char* title, bool timed) {
  ScreenRoot(root);
  // One builder serves both modes. They share the standing, the covers, the countdown and the
  // foot; timed changes only the content of the offline cover and the button that starts a climb.
  auto& menu = root.AddComponent<ClimbingGameModeUI>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {900, 1420}));
  engine::SceneObject& p = panel.GetObject();
  Heading(p, title, 100);
  menu.playerNameText = &AddText(p, "PlayerName", FromTop(230, {820, 90}), "", 54, style::kText,
                                 engine::HAlign::Centre, true, style::kTextOutline);

  engine::LayoutRect& standing = AddRect(p, "Standing", FromTop(350, {820, 420}));
  engine::SceneObject& st = standing.GetObject();
  // One caption with its value 58 below. The value box is 80 high, so a row takes 138 of the 140
  // step, and the third row ends at 280 + 138 = 418, inside the 420 high block. The returned
  // pointer lets the menu fill in the figure.
  auto row = [&](const char* name, const char* caption, float top) {
    AddText(st, std::string(name) + "Caption", FromTop(top, {820, 60}), caption, 40,
            style::kMutedText, engine::HAlign::Centre, true)
        .wrap = false;
    engine::UiText& value = AddText(st, name, FromTop(top + 58, {820, 80}), "", 64, style::kAccent,
                                    engine::HAlign::Centre, true, style::kTextOutline);
    value.wrap = false;
    return &value;
  };
  menu.scoreText = row("Score", "YOUR BEST TODAY", 0);
  menu.rankText = row("Rank", "POSITION", 140);
  menu.percentileText = row("Percentile", "AMONG ALL CLIMBERS", 280);

  // Loading and offline are separate covers over the same rows, so the menu can show either one
  // without changing the other's text.
  engine::LayoutRect& loading = StandingCover(p, "LoadingPanel");
  AddText(loading.GetObject(), "Text", UiPlacement::Fill(), "LOADING...", 60, style::kAccent,
          engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  menu.loadingPanel = &loading.GetObject();

  engine::LayoutRect& offline = StandingCover(p, "OfflinePanel");
  menu.offlinePanel = &offline.GetObject();
  if (timed) {
    // The words above, the practice climb below.
    UiPlacement text = UiPlacement::Fill(30);
    // Only the vertical values are replaced; the side margins of Fill(30) stay. The text box
    // becomes 420 - 180 = 240 high and covers 160 to 400 above the cover's foot, just clear of the
    // practice button, which ends at 28 + 124 = 152.
    text.anchoredPosition.y = 70;
    text.sizeDelta.y = -180;
    AddText(offline.GetObject(), "Text", text,
            "OFFLINE\nThe challenge needs a connection. A practice climb counts on no board.", 40,
            style::kText, engine::HAlign::Centre, true, style::kTextOutline);
    // Calls PlayGame directly and so bypasses DailyChallengeButton. The button is a child of the
    // offline cover and is therefore there only while that cover is shown.
    Button(offline.GetObject(), "PracticeButton", FromBottom(0, 28, {520, 124}), "CLIMB!",
           ButtonStyle::Primary, menu, [&menu] { menu.PlayGame(); });
  } else {
    AddText(offline.GetObject(), "Text", UiPlacement::Fill(40),
            "OFFLINE\n\nYour climb counts on no board until you reconnect.", 46, style::kText,
            engine::HAlign::Centre, true, style::kTextOutline);
  }

  AddText(p, "ResetCaption", FromTop(800, {820, 60}), "NEW MOUNTAIN IN", 40, style::kMutedText,
          engine::HAlign::Centre, true)
      .wrap = false;
  engine::UiText& countdown = AddText(p, "Countdown", FromTop(858, {820, 80}), "", 60, style::kText,
                                      engine::HAlign::Centre, true, style::kTextOutline);
  countdown.wrap = false;
  // The timer sits on the very text it writes to. The menu gets a pointer to it as well, so both
  // work with the same countdown.
  auto& timer = countdown.GetObject().AddComponent<PlayfabLeaderboardResetTimerUI>();
  timer.timerText = &countdown;
  menu.resetTimer = &timer;

  if (timed) {
    AddChallengeButton(p, menu);
  } else {
    Button(p, "PlayButton", FromBottom(0, 250, kMenuButton), "CLIMB!", ButtonStyle::Primary, menu,
           [&menu] { menu.PlayGame(); });
  }
  ModeMenuFoot(p, menu);
}

// ---- the previous board's result

void BuildChallengeResults(engine::SceneObject& root) {
  ScreenRoot(root);
  auto& screen = root.AddComponent<ChallengeResultsScreen>();
  // The sound is read from SoundEffectManager when the screen is built, so it has to be loaded by
  // then to be picked up.
  screen.menuOpenSound = SoundEffectManager::popupMessageSound;
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {900, 1120}));
  engine::SceneObject& p = panel.GetObject();
  screen.headingText = &Heading(p, "TIMED", 100);
  AddText(p, "Subtitle", FromTop(230, {820, 70}), "YESTERDAY'S RESULT", 46, style::kText,
          engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;

  engine::LayoutRect& rows = AddRect(p, "Rows", FromTop(340, {820, 500}));
  engine::SceneObject& r = rows.GetObject();
  // Makes only the value, 58 below the given top; the captions are added separately because the
  // first one must stay reachable. Rows start at 0, 170 and 340, and the last value ends at 340 +
  // 58 + 84 = 482 of the 500 high block.
  auto row = [&](const char* name, float top) {
    engine::UiText& value = AddText(r, name, FromTop(top + 58, {820, 84}), "", 68, style::kAccent,
                                    engine::HAlign::Centre, true, style::kTextOutline);
    value.wrap = false;
    return &value;
  };
  engine::UiText& firstWord = AddText(r, "ScoreCaption", FromTop(0, {820, 60}), "Time:", 42,
                                      style::kMutedText, engine::HAlign::Centre, true);
  firstWord.wrap = false;
  // The caption of the score is handed over too, since its wording depends on what the board
  // measures; "Time:" is just the starting text.
  screen.scoreFirstWordText = &firstWord;
  screen.scoreText = row("Score", 0);
  AddText(r, "RankCaption", FromTop(170, {820, 60}), "Position:", 42, style::kMutedText,
          engine::HAlign::Centre, true)
      .wrap = false;
  screen.rankText = row("Rank", 170);
  AddText(r, "PercentileCaption", FromTop(340, {820, 60}), "Among all climbers:", 42,
          style::kMutedText, engine::HAlign::Centre, true)
      .wrap = false;
  screen.percentileText = row("Percentile", 340);

  auto cover = [&](const char* name, const char* text) {
    // Repeats the placement of Rows so that a cover hides all three results. Move or resize both
    // together.
    engine::LayoutRect& veil = AddRect(p, name, FromTop(340, {820, 500}));
    veil.GetObject().AddComponent<engine::UiImage>().color =
        engine::Color{0.18f, 0.23f, 0.3f, 0.92f};
    AddText(veil.GetObject(), "Text", UiPlacement::Fill(40), text, 50, style::kText,
            engine::HAlign::Centre, true, style::kTextOutline);
    veil.GetObject().SetActive(false);
    return &veil.GetObject();
  };
  screen.loadingPanel = cover("LoadingPanel", "LOADING...");
  screen.offlinePanel = cover("OfflinePanel", "OFFLINE\n\nConnect to see how you did.");
  BackButton(p, screen);
}

}  // namespace

// Ties each builder to the template name derived from its UiWidgetType. A new screen needs its
// builder above and a line here.
void RegisterMenuScreens(engine::Engine& engine) {
  engine::TemplateRegistry& templates = engine.Templates();
  // Registered first because the title menu's builder captures the handle this returns. It is
  // captured by value, as this function has ended by the time that builder may run.
  const engine::TemplateHandle welcome =
      templates.Register(TitleScreenUI::kWelcomeTemplate, BuildWelcome);
  templates.Register(UiWidgetTemplateName(UiWidgetType::MainMenu),
                     [welcome](engine::SceneObject& root) { BuildTitleMenu(root, welcome); });
  templates.Register(UiWidgetTemplateName(UiWidgetType::Options), BuildOptions);
  templates.Register(UiWidgetTemplateName(UiWidgetType::Credits), BuildCredits);
  templates.Register(UiWidgetTemplateName(UiWidgetType::PlayfabNameChooser), BuildNameChooser);
  templates.Register(UiWidgetTemplateName(UiWidgetType::Leaderboard), BuildLeaderboard);
  // The mode menus share BuildModeMenu, so small lambdas supply the title and the timed flag and
  // leave the root as the only parameter.
  templates.Register(
      UiWidgetTemplateName(UiWidgetType::ModeSelectInfinite),
      [](engine::SceneObject& root) { BuildModeMenu(root, "INFINITE CLIMB", false); });
  templates.Register(UiWidgetTemplateName(UiWidgetType::ModeSelectTimed),
                     [](engine::SceneObject& root) { BuildModeMenu(root, "TIMED CLIMB", true); });
  templates.Register(UiWidgetTemplateName(UiWidgetType::ChallengeResults), BuildChallengeResults);
}

}  // namespace handhold
