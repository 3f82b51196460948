// KillArea: an area beside or below the view that removes whatever drifts into it (hazards and
// pickups that left play), so nothing piles up out of sight. The climber is never removed: the
// floor sends it back, and a piece of it taken away would leave it invisible and untouchable.
#pragma once

#include "engine/core/component.h"

namespace handhold {

class KillArea : public engine::Component {
 protected:
  void OnCollisionBegin(engine::Collider& other) override;
  void OnTriggerBegin(engine::Collider& other) override;

 private:
  void Remove(engine::Collider& other);
};

}  // namespace handhold
