// PowerupTimerWidget: one countdown badge of the HUD for a running powerup: a round fill in the
// powerup's colour that empties as its time runs out, an outline and a one-letter label. It grows
// in when the powerup starts and shrinks away and destroys itself when the timer completes; time
// added to the powerup shows as a fuller badge. The grow and shrink follow the game's time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "mountain/powerup_type.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

class PowerupTimer;

class PowerupTimerWidget : public engine::Component {
 public:
  engine::Ref<PowerupTimer> associatedTimer;
  engine::Ref<engine::UiImage> timerImage;
  engine::Ref<engine::UiImage> outlineImage;
  engine::Ref<engine::UiText> text;
  bool timerActive = false;

  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kShrinkSeconds = 0.3f;

  void Initialise(PowerupTimer& timer);
  // The powerup it counts down, or nothing once its timer has gone.
  PowerupType Type() const { return type; }

 protected:
  void Update() override;

 private:
  void TimerFinished();

  PowerupType type = PowerupType::StaminaRegen;
};

}  // namespace handhold
