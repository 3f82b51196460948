/*
 * Links two sliders to the volumes in the player's record, in both directions. ShowSavedVolumes
 * copies record to sliders, and the Update methods copy a moved slider back and have Main apply
 * it. Without a Main all of these do nothing.
 */
#include "audio/volume_controls.h"

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_slider.h"

namespace handhold {

void VolumeControls::Start() {
  gameInstance = Main::instance;
  if (!gameInstance) spdlog::error("NULLLLLLL");
  // Done before subscribing, so this first setting of the sliders cannot come back through the
  // Update methods.
  ShowSavedVolumes();
  if (engine::UiSlider* slider = MusicSlider.Get()) {
    slider->valueChanged.Subscribe(this, &VolumeControls::UpdateMusicVolume);
  } else {
    spdlog::error("VolumeControls on {}: no music slider set", GetObject().Name());
  }
  if (engine::UiSlider* slider = EffectSlider.Get()) {
    slider->valueChanged.Subscribe(this, &VolumeControls::UpdateEffectVolume);
  } else {
    spdlog::error("VolumeControls on {}: no effect slider set", GetObject().Name());
  }
}

void VolumeControls::OnEnable() {
  // Fetches Main itself when the reference is empty, so showing the saved values does not depend
  // on Start having run.
  if (!gameInstance) gameInstance = Main::instance;
  ShowSavedVolumes();
}

void VolumeControls::ShowSavedVolumes() {
  Main* main = gameInstance.Get();
  if (!main) return;
  const PlayerData& data = main->getPlayerData();
  if (engine::UiSlider* slider = MusicSlider.Get()) slider->SetValue(data.musicVolume);
  if (engine::UiSlider* slider = EffectSlider.Get()) slider->SetValue(data.effectVolume);
}

void VolumeControls::UpdateMusicVolume(float value) {
  Main* main = gameInstance.Get();
  if (!main) return;
  main->getPlayerData().musicVolume = value;
  main->UpdateVolume();
}

void VolumeControls::UpdateEffectVolume(float value) {
  Main* main = gameInstance.Get();
  if (!main) return;
  main->getPlayerData().effectVolume = value;
  main->UpdateVolume();
}

}  // namespace handhold
