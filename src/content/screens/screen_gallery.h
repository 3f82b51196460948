// The screen gallery, `--scene screens`: every piece of the interface framework on one screen for
// screenshots and tests. A screen of every control slides up; cards then come and go with each of
// the eight transitions in turn while the controls animate and a drawer opens and closes; at nine
// seconds three pop-ups are asked for at once and open one after another. The gallery lends the
// player 150 coins in memory (never saved unless something is bought) so that one colour can be
// bought and one cannot.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template_registry.h"
#include "ui/ui_transition_type.h"

namespace engine {
class Engine;
class Scene;
class SceneObject;
}  // namespace engine

namespace handhold {

inline constexpr const char* kScreenGallerySceneName = "screens";

// Registers the scene and the gallery's screen templates.
void RegisterScreenGallery(engine::Engine& engine);

// The gallery's timeline.
class ScreenGallery : public engine::Component {
 public:
  static constexpr int kLentCoins = 150;
  // When the transition cards start, how long each stays, and when the pop-ups are asked for.
  static constexpr float kCardsStart = 0.6f;
  static constexpr float kCardSeconds = 1.0f;
  static constexpr float kPopupsAt = 9.0f;

  engine::TemplateHandle controlsScreen;
  std::array<engine::TemplateHandle, kUiTransitionTypeCount> cards{};
  engine::Ref<engine::SceneObject> controls;

 protected:
  void Start() override;

 private:
  engine::Routine Timeline();
  engine::Routine Controls();
};

}  // namespace handhold
