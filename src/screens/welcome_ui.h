// WelcomeUI: the one-time welcome pop-up over the title menu on a first launch. It offers the
// tutorial; the saved flag is set the moment it opens, so it never returns even if the game is
// closed before an answer. Its buttons do nothing while the panel grows in or shrinks away.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class LayoutRect;
}

namespace handhold {

class PauseDarkener;

class WelcomeUI : public engine::Component {
 public:
  static constexpr float kAnimationSeconds = 0.2f;

  engine::Ref<engine::LayoutRect> messagePanel;
  engine::Ref<PauseDarkener> pauseDarkener;
  bool isAnimating = false;
  bool animatingIn = false;

  void Init();
  // The tutorial button passes true, "not now" false.
  void GiveResponse(bool confirm);

 private:
  void ScalePanel(float from, float to);
  engine::Routine EndOpening();
  engine::Routine DestroyAfterClosing();
};

}  // namespace handhold
