// ShowcasePanel: the logic of the showcase's control panel. The button counts its clicks into a
// label, the slider sets how many sparks a second the fountain throws (and says so), and the
// toggle turns the camera's periodic shake on and off. The builder wires the references.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
class UiButton;
class UiSlider;
class UiText;
class UiToggle;
}  // namespace engine

namespace handhold {

class PeriodicShake;

class ShowcasePanel : public engine::Component {
 public:
  engine::Ref<engine::UiButton> button;
  engine::Ref<engine::UiText> clickLabel;
  engine::Ref<engine::UiSlider> slider;
  engine::Ref<engine::UiText> sliderLabel;
  engine::Ref<engine::UiToggle> toggle;
  engine::Ref<engine::ParticleSystem> fountain;
  engine::Ref<PeriodicShake> shake;

  int Clicks() const { return clicks; }

  // The labels' texts.
  static std::string ClickText(int clicks);
  static std::string SparksText(float perSecond);

 protected:
  void Start() override;

 private:
  void OnClick();
  void OnSlider(float perSecond);
  void OnToggle(bool on);

  int clicks = 0;
};

}  // namespace handhold
