// MainGameInstanceFixture: a headless engine with the start-up template "MainGameInstance" (the
// root object's Main and PauseManager, with the loading cover as a child), the two scenes, a
// fixed device clock and an empty data directory, as the game's start-up sees them.
#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/loading_screen.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/platform/civil_time.h"
#include "engine/platform/manual_clock.h"
#include "engine/services/platform_services.h"
#include "support/test_engine.h"

namespace handhold::test {

class MainGameInstanceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    std::random_device rd;
    dataDirectory =
        std::filesystem::temp_directory_path() / ("handhold_main_" + std::to_string(rd()));
    std::filesystem::create_directories(dataDirectory);
    engine::Engine& e = t.GetEngine();
    e.Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
    });
    for (const char* scene : {Main::kMainMenuScene, Main::kGameScene}) {
      e.Scenes().Register(scene, [this, scene](engine::Scene& s) {
        ++sceneBuilds[scene];
        s.CreateObject(std::string(scene) + "Marker");
      });
    }
  }
  void TearDown() override { std::filesystem::remove_all(dataDirectory); }

  // The app fills in the platform services, then runs the start-up hook.
  Main* Launch() {
    auto& services = t.GetEngine().System<engine::PlatformServices>();
    services.dataDirectory = engine::DataDirectory(dataDirectory);
    services.clock = clock;
    return Main::LoadMain(t.GetEngine());
  }
  float Scale() { return t.GetEngine().GetTime().TimeScale(); }
  const std::string& SceneName() { return t.GetEngine().ActiveScene().Name(); }

  // Noon on 15 March 2024, UTC.
  static engine::TimePoint Noon15March2024() {
    engine::CivilTime civil;
    civil.year = 2024;
    civil.month = 3;
    civil.day = 15;
    civil.hour = 12;
    return civil.ToTimePoint();
  }

  engine::test::TestEngine t;
  std::shared_ptr<engine::ManualClock> clock =
      std::make_shared<engine::ManualClock>(Noon15March2024());
  std::filesystem::path dataDirectory;
  std::map<std::string, int> sceneBuilds;
};

}  // namespace handhold::test
