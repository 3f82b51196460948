// The gallery's screen of controls ("Gallery/Controls"): buttons that sink when pressed, a hold
// button, an on/off switch, a bar that moves gradually, a volume slider that snaps to off, a
// choice of three colours (chosen, buyable, out of reach), a fading notice, a bouncing hint, a
// button that pops in, and a drawer with a pull tab on the right edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
class UiText;
}  // namespace engine

namespace handhold {

class FadeInOutText;
class GenericSlidingUIPanel;
class GradualSlider;
class PopupButton;
class ToggleSwitch;

inline constexpr const char* kGalleryControlsTemplate = "Gallery/Controls";

// The pieces the gallery's timeline moves, found on the screen's root.
class GalleryControls : public engine::Component {
 public:
  engine::Ref<ToggleSwitch> toggle;
  engine::Ref<GradualSlider> health;
  engine::Ref<FadeInOutText> saved;
  engine::Ref<PopupButton> fresh;
  engine::Ref<GenericSlidingUIPanel> drawer;
  engine::Ref<engine::UiText> holdStatus;
};

void RegisterGalleryControlsScreen(engine::Engine& engine);

}  // namespace handhold
