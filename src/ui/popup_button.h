// PopupButton: a button that grows in from nothing when shown and shrinks out when hidden, in
// 0.3 s of real time. It starts at scale 0.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class Sequence;
}

namespace handhold {

class PopupButton : public engine::Component {
 public:
  static constexpr float kAppearSeconds = 0.3f;

  std::shared_ptr<engine::Sequence> buttonAppearSequence;

  void ShowButton();
  void HideButton();

 protected:
  void Awake() override;
};

}  // namespace handhold
