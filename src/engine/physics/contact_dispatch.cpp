/*
 * Hands one contact event to the components on both objects, side a first and then side b. The
 * slots are turned back into handles here, and those are checked again between hooks, because any
 * hook may destroy a collider or its object.
 */
#include "engine/physics/contact_dispatch.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {
bool Alive(const Collider* c) {
  return c && !c->IsDestroyRequested() && !c->GetObject().IsDestroyRequested();
}
}  // namespace

void ContactDispatch::Deliver(const ContactEvent& event) {
  Ref<Collider> a = Ref<Collider>::FromSlot(event.a);
  Ref<Collider> b = Ref<Collider>::FromSlot(event.b);
  if (!Alive(a.Get()) || !Alive(b.Get())) return;
  DeliverTo(*a, *b, event);
  // The hooks of side a may have destroyed either collider, so b hears nothing about a dead
  // partner.
  if (!Alive(a.Get()) || !Alive(b.Get())) return;
  DeliverTo(*b, *a, event);
}

void ContactDispatch::DeliverTo(Collider& self, Collider& other, const ContactEvent& event) {
  Ref<Collider> selfRef(self);
  Ref<Collider> otherRef(other);
  // Hooks may add or destroy components; walk a snapshot of handles.
  std::vector<Ref<Component>> listeners;
  for (const auto& c : self.GetObject().Components()) listeners.emplace_back(c.get());
  for (const Ref<Component>& ref : listeners) {
    // Checked before each listener: one hook asking for destruction silences the remaining ones.
    if (!Alive(selfRef.Get()) || !Alive(otherRef.Get())) return;
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (event.trigger) {
      event.begin ? c->OnTriggerBegin(other) : c->OnTriggerEnd(other);
    } else {
      event.begin ? c->OnCollisionBegin(other) : c->OnCollisionEnd(other);
    }
  }
}

}  // namespace engine
