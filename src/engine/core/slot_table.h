// SlotTable: the process-wide table behind weak handles. Each live object or component holds one
// slot; freeing it bumps the slot's generation, so every handle to the old occupant reads empty.
// The table outlives engines, so handles kept from a destroyed engine are still safe to test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Handled;

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live occupant
  constexpr bool operator==(const SlotId&) const = default;
};

class SlotTable {
 public:
  static SlotTable& Instance();

  SlotId Acquire(Handled* occupant);
  void Release(SlotId id);
  // The occupant named by id, or nullptr once it has been freed.
  Handled* Lookup(SlotId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.occupant : nullptr;
  }
  size_t LiveCount() const { return slots_.size() - freeList_.size(); }

 private:
  struct Slot {
    Handled* occupant = nullptr;
    uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeList_;
};

// Base of everything a Ref can point at: takes a slot on construction, frees it on destruction.
class Handled {
 public:
  Handled() : slot_(SlotTable::Instance().Acquire(this)) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled() { SlotTable::Instance().Release(slot_); }

  SlotId Slot() const { return slot_; }

 private:
  SlotId slot_;
};

}  // namespace engine
