// ScreensFixture: the start-up template with the message queue on the root, the game's pop-up
// templates, four plain screens registered by type, and the menu scene holding the interface root
// (the widget manager and its darkener), entered and settled. Time moves in real ticks of 1/60 s.
#pragma once

#include <cmath>
#include <string>

#include "content/screens/popup_templates.h"
#include "content/screens/screen_parts.h"
#include "content/screens/ui_root.h"
#include "core/main_game_instance_fixture.h"
#include "engine/core/scene.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_text.h"
#include "ui/generic_confirmation_widget.h"
#include "ui/generic_message_widget.h"
#include "ui/simple_message_system.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold::test {

class ScreensFixture : public MainGameInstanceFixture {
 protected:
  static constexpr UiWidgetType kScreens[] = {UiWidgetType::MainMenu, UiWidgetType::Options,
                                              UiWidgetType::Leaderboard, UiWidgetType::Credits};

  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    UiManager::defaultTransitionType = UiTransitionType::BottomEdgeSlide;
    engine::Engine& e = t.GetEngine();
    RegisterPopupTemplates(e);
    e.Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.AddComponent<SimpleMessageSystem>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
    });
    for (UiWidgetType type : kScreens) {
      e.Templates().Register(UiWidgetTemplateName(type), [type](engine::SceneObject& root) {
        root.AddComponent<engine::LayoutRect>().Stretch();
        root.AddComponent<UiWidget>();
        AddText(root, "Title", UiPlacement::Fill(), UiWidgetTypeName(type), 60,
                engine::Color::White());
      });
    }
    for (const char* scene : {Main::kMainMenuScene, Main::kGameScene}) {
      e.Scenes().Register(scene, [this, scene](engine::Scene& s) {
        ++sceneBuilds[scene];
        BuildUiRoot(s);
      });
    }
    main = Launch();
    ASSERT_NE(main, nullptr);
    e.LoadScene(Main::kMainMenuScene);
    t.Step(2);
    ASSERT_NE(Manager(), nullptr);
  }

  UiManager* Manager() { return UiManager::instance.Get(); }
  SimpleMessageSystem& Messages() {
    return *dynamic_cast<SimpleMessageSystem*>(Main::messageSystem.Get());
  }
  PauseManager& Pauses() { return *Main::pauseManager.Get(); }
  UiWidget* Widget(UiWidgetType type) {
    engine::SceneObject* object = Manager()->GetUIRef(type);
    return object != nullptr ? object->GetComponent<UiWidget>() : nullptr;
  }
  // Real seconds, whatever the time scale.
  void StepReal(double seconds) { t.Step(static_cast<int>(std::lround(seconds * 60))); }

  Main* main = nullptr;
};

}  // namespace handhold::test
