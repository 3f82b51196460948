/*
 * Keeps the labels, the fountain and the shake in step with the panel's controls. Start subscribes
 * the handlers, then runs the slider's and the toggle's once by hand, so their starting values
 * reach the scene before anyone touches them.
 */
#include "content/showcase/showcase_panel.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "content/showcase/periodic_shake.h"
#include "engine/render/particle_system.h"
#include "engine/text/number_format.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"

namespace handhold {

std::string ShowcasePanel::ClickText(int clicks) {
  return "Clicks: " + engine::FormatInteger(clicks);
}

std::string ShowcasePanel::SparksText(float perSecond) {
  // Rounds to the nearest whole number, halves away from zero: 59.5 shows as 60.
  return "Sparks: " + engine::FormatInteger(std::lround(perSecond)) + "/s";
}

void ShowcasePanel::Start() {
  // The fountain and the shake are not required: their handlers look them up on each call and skip
  // one that is gone.
  if (!button || !clickLabel || !slider || !sliderLabel || !toggle) {
    spdlog::error("ShowcasePanel: a control or label is missing; build the panel with its builder");
    return;
  }
  // Bound to this panel, so no control calls it once it is gone.
  button->onClick.Subscribe(this, &ShowcasePanel::OnClick);
  slider->valueChanged.Subscribe(this, &ShowcasePanel::OnSlider);
  toggle->valueChanged.Subscribe(this, &ShowcasePanel::OnToggle);
  clickLabel->SetText(ClickText(clicks));
  OnSlider(slider->Value());
  OnToggle(toggle->IsOn());
}

void ShowcasePanel::OnClick() {
  ++clicks;
  if (clickLabel) clickLabel->SetText(ClickText(clicks));
}

void ShowcasePanel::OnSlider(float perSecond) {
  if (sliderLabel) sliderLabel->SetText(SparksText(perSecond));
  if (engine::ParticleSystem* sparks = fountain.Get()) sparks->settings.emissionRate = perSecond;
}

void ShowcasePanel::OnToggle(bool on) {
  if (PeriodicShake* shaker = shake.Get()) shaker->SetEnabled(on);
}

}  // namespace handhold
