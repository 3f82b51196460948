// MenuFixture: the root object as the game builds it (Main, pauses, pop-ups, the loading cover and
// the backend client on a scripted backend), the game's real menu screens and pop-ups, and a menu
// scene holding the interface root. Time moves in real ticks of 1/60 s; Settle() also waits for
// the backend's answers.
#pragma once

#include <memory>
#include <string>

#include "content/screens/menu_layouts.h"
#include "content/screens/popup_templates.h"
#include "content/screens/ui_root.h"
#include "core/main_game_instance_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "online/client/playfab_manager.h"
#include "online/client/scripted_transport.h"
#include "online/connection/backend_connection.h"
#include "online/transport/backend_client.h"
#include "screens/main_menu_controller.h"
#include "ui/simple_message_system.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold::test {

class MenuFixture : public MainGameInstanceFixture {
 protected:
  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    UiManager::defaultTransitionType = UiTransitionType::BottomEdgeSlide;
    engine::Engine& e = t.GetEngine();
    BackendConnection::Of(e).Use(
        std::make_unique<BackendClient>(std::make_unique<ScriptedTransport>(script)));
    RegisterPopupTemplates(e);
    RegisterMenuScreens(e);
    e.Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.AddComponent<SimpleMessageSystem>();
      root.AddComponent<PlayfabManager>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
    });
    for (const char* scene : {Main::kMainMenuScene, Main::kGameScene}) {
      e.Scenes().Register(scene, [this, scene](engine::Scene& s) {
        ++sceneBuilds[scene];
        BuildUiRoot(s);
        if (withController && std::string(scene) == Main::kMainMenuScene) {
          s.CreateObject("MainMenuController").AddComponent<MainMenuController>();
        }
      });
    }
  }

  // Starts the game: the root logs in at launch when the backend lets it.
  void Start() {
    main = Launch();
    ASSERT_NE(main, nullptr);
    t.GetEngine().LoadScene(Main::kMainMenuScene);
    t.Step(2);
    ASSERT_NE(Manager(), nullptr);
  }

  BackendClient& Client() { return *BackendConnection::Of(t.GetEngine()).Client(); }
  PlayfabManager& Backend() { return *PlayfabManager::instance.Get(); }
  // Ticks until no request is in flight, then `extra` more for the screens to act.
  void Settle(int extra = 30) {
    for (int i = 0; i < 600; ++i) {
      Client().WaitForAnswers();
      t.Step();
      if (Client().PendingCount() == 0 && Backend().currentlyProcessingRequests == 0) break;
    }
    t.Step(extra);
  }

  UiManager* Manager() { return UiManager::instance.Get(); }
  template <typename T>
  T* Screen(UiWidgetType type) {
    engine::SceneObject* object = Manager()->GetUIRef(type);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  bool Showing(UiWidgetType type) {
    for (UiWidgetType up : Manager()->ShowingWidgets()) {
      if (up == type) return true;
    }
    return false;
  }

  static engine::SceneObject* FindBelow(engine::SceneObject& object, const std::string& name) {
    for (const auto& child : object.Children()) {
      if (child->Name() == name) return &*child;
      if (engine::SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
  }

  std::shared_ptr<ScriptedTransport::Script> script = std::make_shared<ScriptedTransport::Script>();
  bool withController = true;
  Main* main = nullptr;
};

}  // namespace handhold::test
