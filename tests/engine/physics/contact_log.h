// ContactLog: a component that writes every contact hook it hears as "self>Hook>other" into a
// shared list, so tests can check who heard what, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine::test {

class ContactLog : public Component {
 public:
  explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
  std::vector<std::string>& log_;

 protected:
  void Note(const char* hook, Collider& other) {
    log_.push_back(GetObject().Name() + ">" + hook + ">" + other.GetObject().Name());
  }
  void OnCollisionBegin(Collider& other) override { Note("CollisionBegin", other); }
  void OnCollisionEnd(Collider& other) override { Note("CollisionEnd", other); }
  void OnTriggerBegin(Collider& other) override { Note("TriggerBegin", other); }
  void OnTriggerEnd(Collider& other) override { Note("TriggerEnd", other); }
};

}  // namespace engine::test
