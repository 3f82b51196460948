// Event<Args...>: a multicast event. Listeners are plain callables or callables bound to a
// component; a bound listener is never called once its component has been asked to be destroyed,
// and is dropped from the list at the next raise or subscribe. A listener removed during a raise is
// not called again in that raise; one added during a raise first hears the next one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/component_liveness.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Adds a listener that lives until it is unsubscribed.
  SubscriptionId Subscribe(Listener listener) { return Add(std::move(listener), {}, false); }
  // Adds a listener that is dropped when owner is destroyed.
  SubscriptionId Subscribe(Component& owner, Listener listener) {
    return Add(std::move(listener), Ref<Component>::FromSlot(SlotOf(owner)), true);
  }
  // Binds a member function of a component: event.Subscribe(this, &Climber::OnHealth).
  template <class C, class R, class... P>
  SubscriptionId Subscribe(C* owner, R (C::*method)(P...)) {
    return Add([owner, method](Args... args) { (owner->*method)(args...); },
               Ref<Component>::FromSlot(SlotOf(*owner)), true);
  }

  // Returns whether the id was subscribed.
  bool Unsubscribe(SubscriptionId id) {
    for (auto& e : entries_) {
      if (e.id == id && !e.removed) {
        e.removed = true;
        Prune();
        return true;
      }
    }
    return false;
  }
  // Drops every listener bound to owner.
  void UnsubscribeAll(const Component& owner) {
    SlotId slot = SlotOf(owner);
    for (auto& e : entries_) {
      if (e.bound && e.owner.Slot() == slot) e.removed = true;
    }
    Prune();
  }
  void Clear() {
    for (auto& e : entries_) e.removed = true;
    Prune();
  }

  void Raise(Args... args) {
    ++depth_;
    // Listeners added by a listener land beyond the count taken here.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];
      if (e.removed) continue;
      if (e.bound && !IsComponentAlive(e.owner)) {
        e.removed = true;
        continue;
      }
      e.listener(args...);
    }
    --depth_;
    Prune();
  }
  void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

  // Listeners that can still be called.
  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& e : entries_) {
      if (!e.removed && (!e.bound || IsComponentAlive(e.owner))) ++n;
    }
    return n;
  }

 private:
  struct Entry {
    SubscriptionId id;
    Listener listener;
    Ref<Component> owner;
    bool bound;
    bool removed;
  };

  SubscriptionId Add(Listener listener, Ref<Component> owner, bool bound) {
    Prune();
    SubscriptionId id = ++nextId_;
    entries_.push_back(Entry{id, std::move(listener), owner, bound, false});
    return id;
  }
  // Erasing is left to the outermost raise so indices held by running raises stay valid; a deque
  // keeps the running listener in place while others are appended.
  void Prune() {
    if (depth_ > 0) return;
    for (auto& e : entries_) {
      if (e.bound && !e.removed && !IsComponentAlive(e.owner)) e.removed = true;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::deque<Entry> entries_;
  SubscriptionId nextId_ = 0;
  int depth_ = 0;
};

}  // namespace engine
