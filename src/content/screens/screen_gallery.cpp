/*
 * Registers one card template per transition type, the controls screen and a scene, then plays a
 * timed show in that scene. Registration has to come before the scene is built, because the
 * builder looks the templates up by name and stores their handles on the gallery component. On
 * start that component lends coins, opens the controls screen and runs two independent routines on
 * real time: one shows the cards and then asks for pop-ups, the other works the controls.
 */
#include "content/screens/screen_gallery.h"

#include <string>

#include "content/screens/gallery_controls_screen.h"
#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "content/screens/ui_root.h"
#include "core/main.h"
#include "customisation/currency_and_unlocks.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui/fade_in_out_text.h"
#include "ui/generic_sliding_ui_panel.h"
#include "ui/gradual_slider.h"
#include "ui/popup_button.h"
#include "ui/toggle_switch.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold {

namespace {

namespace style = screen_style;

// Registration and the scene builder both make the template name here, so the two cannot drift
// apart.
std::string CardTemplate(UiTransitionType type) {
  return std::string("Gallery/Card/") + UiTransitionTypeName(type);
}

// "BottomEdgeSlide" as "BOTTOM EDGE SLIDE".
std::string Spaced(const std::string& name) {
  // Each capital after the first character gets a space before it, so a run of capitals is split
  // too: "UISlide" would give "U I SLIDE". Digits pass through unchanged.
  std::string out;
  for (char c : name) {
    if (!out.empty() && c >= 'A' && c <= 'Z') out += ' ';
    out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return out;
}

// The card has no canvas of its own, so it must be instantiated under one, or AddPicture logs an
// error and leaves the panel without a sprite. The total of 8 in the caption is typed text and
// does not follow kUiTransitionTypeCount.
void RegisterCard(engine::Engine& engine, UiTransitionType type, int number) {
  engine.Templates().Register(CardTemplate(type), [type, number](engine::SceneObject& root) {
    auto& rect = root.AddComponent<engine::LayoutRect>();
    rect.sizeDelta = {820, 330};
    rect.anchoredPosition = {0, 330};
    auto& widget = root.AddComponent<UiWidget>();
    widget.useDefaultTransition = false;
    widget.transitionType = type;
    AddPicture(rect, "ui/panel", {style::kPanelArtWidth, style::kPanelArtHeight},
               style::kPanelCorner);
    AddText(root, "Caption", UiPlacement::Row(1, -80, 60, 40),
            "TRANSITION " + std::to_string(number) + " OF 8", 40, style::kMutedText)
        .wrap = false;
    AddText(root, "Name", UiPlacement::Row(0.5f, -30, 120, 40), Spaced(UiTransitionTypeName(type)),
            style::kHeadingSize, style::kAccent, engine::HAlign::Centre, true, style::kTextOutline)
        .wrap = false;
  });
}

void BuildGalleryScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();

  engine::SceneObject& back = scene.CreateObject("Backdrop");
  back.AddComponent<engine::Canvas>().sortingOrder = 0;
  back.AddComponent<engine::LayoutRect>();
  engine::LayoutRect& sky = AddRect(back, "Sky", UiPlacement::Fill());
  // Drawn for the whole screen, whatever its shape: it has no scaler.
  const engine::Vec2 screen = back.GetComponent<engine::Canvas>()->ScreenSize();
  AddPicture(sky, "ui/menu_backdrop", screen);

  BuildUiRoot(scene);
  engine::Engine& engine = scene.GetEngine();
  auto& gallery = scene.CreateObject("ScreenGallery").AddComponent<ScreenGallery>();
  gallery.controlsScreen = engine.Templates().Find(kGalleryControlsTemplate);
  // The slot index is the transition's enum value, so the cards play in enum order.
  for (int i = 0; i < kUiTransitionTypeCount; ++i) {
    gallery.cards[static_cast<size_t>(i)] =
        engine.Templates().Find(CardTemplate(static_cast<UiTransitionType>(i)));
  }
}

}  // namespace

void RegisterScreenGallery(engine::Engine& engine) {
  RegisterGalleryControlsScreen(engine);
  for (int i = 0; i < kUiTransitionTypeCount; ++i) {
    RegisterCard(engine, static_cast<UiTransitionType>(i), i + 1);
  }
  engine.Scenes().Register(kScreenGallerySceneName, BuildGalleryScene);
}

void ScreenGallery::Start() {
  // Lent, not earned: nothing writes it to the save unless a colour is bought.
  CurrencyAndUnlocks::AddCurrency(kLentCoins, false);
  UiManager* manager = UiManager::instance.Get();
  if (manager == nullptr) return;
  engine::SceneObject* screen = nullptr;
  manager->ShowUI(controlsScreen, screen, false, false, true);
  // Stored before Controls() is started, as that routine finds its pieces through this reference.
  controls = screen;
  StartRoutine(Timeline());
  StartRoutine(Controls());
}

engine::Routine ScreenGallery::Timeline() {
  co_await engine::WaitRealSeconds{kCardsStart};
  for (const engine::TemplateHandle& card : cards) {
    UiManager* manager = UiManager::instance.Get();
    if (manager == nullptr) co_return;
    engine::SceneObject* shown = nullptr;
    manager->ShowUI(card, shown, false, false, true);
    engine::Ref<engine::SceneObject> ref(shown);
    co_await engine::WaitRealSeconds{kCardSeconds * 0.65f};
    // Manager and card are both checked afresh, since either may have gone during the wait. Hiding
    // at 0.65 s leaves 0.35 s for the card to go before the next one opens.
    if (UiManager* m = UiManager::instance.Get(); m != nullptr && ref) {
      m->HideUI(*ref, false, false);
    }
    co_await engine::WaitRealSeconds{kCardSeconds * 0.35f};
  }
  // With eight cards this waits 9.0 - 0.6 - 8 x 1.0 = 0.4 s, which brings the pop-ups to about
  // kPopupsAt. More or longer cards need a later kPopupsAt, or the result turns negative.
  co_await engine::WaitRealSeconds{kPopupsAt - kCardsStart - kCardSeconds * kUiTransitionTypeCount};
  Main::ShowSimpleMessage("WELCOME, CLIMBER!",
                          "Every screen, pop-up and control of the game is in this gallery.",
                          false);
  // The price and balance are typed text, so a change to kLentCoins has to be repeated here by
  // hand.
  Main::ShowConfirmation({}, {}, "BUY THE MINT COLOUR?", "It costs 40 coins. You have 150.", "BUY",
                         "NOT NOW", false);
  Main::ShowSimpleMessage("ALL SAVED", "Your coins and colours are safe.", false);
}

engine::Routine ScreenGallery::Controls() {
  // Looks the controls up again for each step, so if the screen goes away during a wait the step
  // is skipped and the routine carries on.
  auto pieces = [this]() -> GalleryControls* {
    engine::SceneObject* screen = controls.Get();
    return screen != nullptr ? screen->GetComponent<GalleryControls>() : nullptr;
  };
  // The steps fall at about 1.0, 1.5, 2.0, 2.5, 3.5, 4.5 and 6.5 s from the start of the routine.
  // Each wait counts from the step before, so changing one moves all the later steps.
  co_await engine::WaitRealSeconds{1.0f};
  if (GalleryControls* p = pieces()) {
    if (PopupButton* fresh = p->fresh.Get()) fresh->ShowButton();
    if (GradualSlider* health = p->health.Get()) health->SetValue(1, true);
  }
  co_await engine::WaitRealSeconds{0.5f};
  if (GalleryControls* p = pieces(); p && p->toggle) p->toggle->Toggle();
  co_await engine::WaitRealSeconds{0.5f};
  if (GalleryControls* p = pieces(); p && p->health) p->health->SetValue(0.35f);
  co_await engine::WaitRealSeconds{0.5f};
  if (GalleryControls* p = pieces(); p && p->saved) p->saved->Show();
  co_await engine::WaitRealSeconds{1.0f};
  if (GalleryControls* p = pieces(); p && p->drawer) p->drawer->SlideIn();
  co_await engine::WaitRealSeconds{1.0f};
  if (GalleryControls* p = pieces(); p && p->health) p->health->SetValue(0.8f);
  co_await engine::WaitRealSeconds{2.0f};
  if (GalleryControls* p = pieces(); p && p->drawer) p->drawer->SlideOut();
}

}  // namespace handhold
