// VolumeControls: binds the options screen's music and effects sliders (0..1) to the saved
// volumes. The sliders show the saved values whenever the controls are shown; moving one writes
// the record and pushes the new levels to the mixer at once (the record reaches the disk when the
// options screen closes).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UiSlider;
}

namespace handhold {

class Main;

class VolumeControls : public engine::Component {
 public:
  engine::Ref<engine::UiSlider> MusicSlider;
  engine::Ref<engine::UiSlider> EffectSlider;
  engine::Ref<Main> gameInstance;

  void UpdateMusicVolume(float value);
  void UpdateEffectVolume(float value);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void ShowSavedVolumes();
};

}  // namespace handhold
