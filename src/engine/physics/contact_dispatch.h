// ContactDispatch: delivers buffered contact events to the components of both objects, after the
// physics step. A side is skipped when either collider or object has died or been asked to be
// destroyed since the contact was reported; only enabled components on active objects hear it.
#pragma once

#include "engine/physics/contact_event.h"

namespace engine {

class Collider;

class ContactDispatch {
 public:
  static void Deliver(const ContactEvent& event);

 private:
  static void DeliverTo(Collider& self, Collider& other, const ContactEvent& event);
};

}  // namespace engine
