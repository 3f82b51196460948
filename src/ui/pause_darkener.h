// PauseDarkener: a full-screen tinted veil that fades in behind the pause menu and behind pop-ups,
// on real time so it fades while the game is paused. Only the opacity of its image changes; the
// tint's red, green and blue stay. A fade asked for while the other one runs turns round from the
// opacity it has reached.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace engine {
class UiImage;
}

namespace handhold {

class PauseDarkener : public engine::Component {
 public:
  bool isAnimating = false;
  // The veil's image; its own when left empty.
  engine::Ref<engine::UiImage> transImage;
  float fadeDuration = 0.2f;
  float fullyVisibleOpacity = 0.75f;
  engine::Color tint = engine::Color::Black();
  bool showing = false;
  bool fullyShown = false;
  float opacityTarget = 0;

  void Show();
  void Hide();
  void InstantlyShow();
  void InstantlyHide();
  // The veil's opacity now.
  float Opacity() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::UiImage* Image() const;
  void SetOpacity(float opacity);
};

}  // namespace handhold
