/*
 * Registers a builder that assembles the advert card from a canvas, a backdrop, pictures, texts
 * and a close button. The builder adds the AdvertCard component first, then fills in its
 * references to the tag, ring, seconds and reward line as each is made, so the card can change
 * them later. Apart from the close button's handler, the layout holds no behaviour of its own.
 */
#include "content/screens/advert_card_layout.h"

#include "ads/advert_card.h"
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

namespace handhold {

namespace {

namespace style = screen_style;
using engine::Vec2;

// Over the pop-ups, under the loading cover.
constexpr int kAdvertSortingOrder = style::kPopupSortingOrder + 5000;
constexpr engine::Color kBackdrop = engine::Color::FromHex(0x1F2733);

// Uses the anchor as the pivot too, so the offset runs from the parent's corner to the same corner
// of the rect. The tag's {40, -40} therefore leaves 40 units free on the left and 40 at the top,
// whatever its size.
UiPlacement Corner(Vec2 anchor, Vec2 offset, Vec2 size) {
  UiPlacement placement = UiPlacement::At(anchor, offset, size);
  placement.pivot = anchor;
  return placement;
}

void BuildAdvertCard(engine::SceneObject& root) {
  auto& card = root.AddComponent<AdvertCard>();
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kAdvertSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::LayoutRect>();
  auto& adjuster = root.AddComponent<CanvasAspectAdjuster>();
  adjuster.canvasScaler = &scaler;
  // The scaler must be assigned before this call, which applies the adjustment while the card is
  // being built.
  adjuster.Apply();

  // The whole screen, taking every touch so nothing under the advert can be pressed.
  engine::LayoutRect& backdrop = AddRect(root, "Backdrop", UiPlacement::Fill());
  backdrop.GetObject().AddComponent<engine::UiImage>().color = kBackdrop;

  engine::LayoutRect& tag = AddRect(root, "Tag", Corner({0, 1}, {40, -40}, {480, 90}));
  AddPicture(tag, "ui/button_secondary", {style::kButtonArtWidth, style::kButtonArtHeight},
             style::kButtonCorner * 0.6f);
  card.tagText = &AddText(tag.GetObject(), "Label", UiPlacement::Fill(8), "AD", 34, style::kText,
                          engine::HAlign::Centre, true, style::kTextOutline);
  card.tagText->wrap = false;

  engine::LayoutRect& timer = AddRect(root, "Countdown", Corner({1, 1}, {-40, -30}, {150, 150}));
  engine::UiImage& ring = AddPicture(timer, "ui/powerup_badge_fill", {96, 96});
  ring.color = style::kAccent;
  // A radial fill lets the ring be shown in part by its fill amount. The face laid over it is 104
  // across against 150, which leaves a visible band 23 wide.
  ring.type = engine::ImageType::Filled;
  ring.fillMethod = engine::FillMethod::Radial360;
  card.countdownRing = &ring;
  engine::LayoutRect& face =
      AddRect(timer.GetObject(), "Face", UiPlacement::At({0.5f, 0.5f}, {0, 0}, {104, 104}));
  AddPicture(face, "ui/powerup_badge_fill", {96, 96}).color = style::kPanel;
  card.countdownText = &AddText(face.GetObject(), "Seconds", UiPlacement::Fill(), "5", 60,
                                style::kText, engine::HAlign::Centre, true, style::kTextOutline);

  engine::LayoutRect& art =
      AddRect(root, "Picture", UiPlacement::At({0.5f, 0.5f}, {0, 260}, {820, 820}));
  AddPicture(art, "ui/advert_art", {860, 860});
  engine::UiText& headline =
      AddText(root, "Headline", UiPlacement::At({0.5f, 0.5f}, {0, -250}, {1000, 150}),
              "GOLDEN GRIP", 120, style::kAccent, engine::HAlign::Centre, true, 8);
  headline.wrap = false;
  AddText(root, "Pitch", UiPlacement::At({0.5f, 0.5f}, {0, -390}, {900, 140}),
          "Shiny new hands are waiting in the climber shop.", style::kBodySize, style::kText,
          engine::HAlign::Centre, false);

  // Starts empty because the reward is not known to the layout. Its foot is at 250 and the close
  // button's top at 90 + 136 = 226, so 24 units part them.
  card.rewardText = &AddText(root, "Reward", Corner({0.5f, 0}, {0, 250}, {1040, 80}), "", 44,
                             style::kMutedText, engine::HAlign::Centre, true, style::kTextOutline);
  card.rewardText->wrap = false;
  auto& close = AddButton(root, "CloseButton", Corner({0.5f, 0}, {0, 90}, {420, 136}),
                          AdvertCard::kCloseLabel, ButtonStyle::Secondary);
  // Bound to the card, so the captured reference is not used once the card has been destroyed.
  close.onClick.Subscribe(card, [&card] { card.Close(); });
}

}  // namespace

void RegisterAdvertCard(engine::Engine& engine) {
  engine.Templates().Register(AdvertCard::kTemplateName, BuildAdvertCard);
}

}  // namespace handhold
