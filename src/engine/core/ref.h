// Ref<T>: a weak handle to a scene object or a component. It reads empty once its target has been
// freed by the end-of-tick sweep, so components keep Refs, never raw pointers, across ticks.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/slot_table.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) slot_ = static_cast<const Handled*>(target)->Slot();
  }
  Ref(T& target) : Ref(&target) {}
  // A handle to a derived type converts to one of its base.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Ref(const Ref<U>& other) : slot_(other.Slot()) {}

  // The target, or nullptr once it has been freed.
  T* Get() const {
    Handled* h = SlotTable::Instance().Lookup(slot_);
    return h ? static_cast<T*>(h) : nullptr;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { slot_ = {}; }

  // The target as U when it is one, else an empty handle.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  SlotId Slot() const { return slot_; }
  // A handle to whatever occupies slot; the caller vouches that it is a T.
  static Ref FromSlot(SlotId slot) {
    Ref r;
    r.slot_ = slot;
    return r;
  }
  bool operator==(const Ref& o) const { return slot_ == o.slot_; }

 private:
  SlotId slot_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const {
    return (static_cast<size_t>(r.Slot().index) << 32) ^ r.Slot().generation;
  }
};
