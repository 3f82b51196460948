// Floor: the ground at the foot of the face. A climber whose body drops into it is back at its
// start position with nothing climbed.
#pragma once

#include "engine/core/component.h"

namespace handhold {

class Floor : public engine::Component {
 protected:
  void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace handhold
