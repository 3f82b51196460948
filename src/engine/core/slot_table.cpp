/*
 * Hands out slots, reusing the last freed one first, and uses generations to tell successive
 * occupants apart.
 */
#include "engine/core/slot_table.h"

namespace engine {

SlotTable& SlotTable::Instance() {
  static SlotTable table;
  return table;
}

SlotId SlotTable::Acquire(Handled* occupant) {
  uint32_t index;
  if (!freeList_.empty()) {
    index = freeList_.back();
    freeList_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[index];
  s.occupant = occupant;
  // Generation 0 is reserved for empty handles; skip it on wrap-around.
  if (++s.generation == 0) s.generation = 1;
  return {index, s.generation};
}

// Stale ids are ignored, so releasing twice cannot put an index on the free list twice.
void SlotTable::Release(SlotId id) {
  if (id.index >= slots_.size()) return;
  Slot& s = slots_[id.index];
  if (s.generation != id.generation) return;
  s.occupant = nullptr;
  if (++s.generation == 0) s.generation = 1;
  freeList_.push_back(id.index);
}

}  // namespace engine
