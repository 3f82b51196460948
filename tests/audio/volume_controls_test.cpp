// The options screen's two sliders and the saved volumes: the sliders show the record, a change
// writes it and reaches the mixer in decibels at once.
#include "audio/volume_controls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "audio_test_fixture.h"
#include "core/main.h"
#include "engine/audio/audio_system.h"
#include "engine/services/platform_services.h"
#include "engine/ui/ui_slider.h"

namespace handhold {
namespace {

// Builds a scene in which a Main object holds the volume record and a screen object carries
// VolumeControls wired to two sliders. A test that wants a record calls MakeMain before
// MakeControls, because the controls have already looked for Main by the time MakeControls
// returns. Tests then move a slider or toggle the screen and compare three places: the slider,
// playerData and the mixer's parameters.
class VolumeControlsTest : public test::AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("handhold_volume_" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    // Set before a test creates Main, so data kept under this directory lands in the temporary
    // folder that TearDown deletes.
    t.GetEngine().System<engine::PlatformServices>().dataDirectory = engine::DataDirectory(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  Main& MakeMain(float music, float effects) {
    engine::SceneObject& root = t.Create("Main");
    Main* main = nullptr;
    t.GetEngine().Build([&] {
      main = &root.AddComponent<Main>();
      main->audioMixer = &Mixer();
    });
    // Written after Build, so these values replace whatever Main loaded or defaulted to while it
    // was being added.
    main->getPlayerData().musicVolume = music;
    main->getPlayerData().effectVolume = effects;
    return *main;
  }
  // The options screen: two sliders and the controls, shown at once.
  VolumeControls& MakeControls() {
    engine::SceneObject& screen = t.Create("Options");
    musicSlider = &t.Create("MusicSlider", &screen).AddComponent<engine::UiSlider>();
    effectSlider = &t.Create("EffectSlider", &screen).AddComponent<engine::UiSlider>();
    VolumeControls* controls = nullptr;
    t.GetEngine().Build([&] {
      controls = &screen.AddComponent<VolumeControls>();
      controls->MusicSlider = musicSlider;
      controls->EffectSlider = effectSlider;
    });
    t.Step();
    return *controls;
  }
  engine::AudioMixer& Mixer() { return engine::AudioSystem::Of(t.GetEngine()).Mixer(); }

  std::filesystem::path folder;
  engine::UiSlider* musicSlider = nullptr;
  engine::UiSlider* effectSlider = nullptr;
};

TEST_F(VolumeControlsTest, SlidersShowTheSavedVolumesAndSetTheMixer) {
  Main& main = MakeMain(0.25f, 0.5f);
  VolumeControls& controls = MakeControls();
  EXPECT_EQ(controls.gameInstance.Get(), &main);
  EXPECT_FLOAT_EQ(musicSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(effectSlider->Value(), 0.5f);

  struct Case {
    float value;
    float musicDb;   // 20 log10(v) - 6
    float effectDb;  // 20 log10(v)
  };
  // At 0 the logarithm has no finite value, so both parameters are expected at a floor of -80,
  // without the music offset. At 0.5, 20 log10(0.5) is -6.0206, and music sits 6 lower at
  // -12.0206.
  for (const Case c : {Case{0, -80, -80}, Case{1, -6, 0}, Case{0.5f, -12.0206f, -6.0206f}}) {
    SCOPED_TRACE(c.value);
    // No engine step follows, so the record and the mixer must be updated inside SetValue itself.
    musicSlider->SetValue(c.value);
    effectSlider->SetValue(c.value);
    EXPECT_FLOAT_EQ(main.playerData.musicVolume, c.value);
    EXPECT_FLOAT_EQ(main.playerData.effectVolume, c.value);
    EXPECT_NEAR(*Mixer().GetFloat("musicVolume"), c.musicDb, 1e-3f);
    EXPECT_NEAR(*Mixer().GetFloat("effectVolume"), c.effectDb, 1e-3f);
  }
}

TEST_F(VolumeControlsTest, ShowingTheControlsAgainReadsTheRecordAgain) {
  Main& main = MakeMain(1, 1);
  VolumeControls& controls = MakeControls();
  controls.GetObject().SetActive(false);
  // The record changes while the screen is inactive. The two values differ, so sliders reading
  // each other's field would be noticed.
  main.playerData.musicVolume = 0.3f;
  main.playerData.effectVolume = 0.7f;
  controls.GetObject().SetActive(true);
  EXPECT_FLOAT_EQ(musicSlider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(effectSlider->Value(), 0.7f);
}

TEST_F(VolumeControlsTest, WithoutTheRootTheSlidersDoNothing) {
  VolumeControls& controls = MakeControls();
  EXPECT_TRUE(t.Log().Contains(spdlog::level::err, "NULLLLLLL"));
  EXPECT_FALSE(controls.gameInstance);
  // With no record to write to, the slider must still accept and keep the value.
  musicSlider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(musicSlider->Value(), 0.4f);
}

}  // namespace
}  // namespace handhold
