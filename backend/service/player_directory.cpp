/*
 * Stores records in a vector slot per id, where an empty publicId marks a free slot.
 */
#include "backend/service/player_directory.h"

#include <algorithm>
#include <utility>

namespace handhold::backend {

void PlayerDirectory::Put(std::int64_t id, PlayerRecord record) {
  if (id <= 0) return;
  const auto index = static_cast<std::size_t>(id);
  // At least doubles, so rising ids rarely reallocate: from size 4, id 4 gives 8 and id 9 gives
  // 10. Growth invalidates pointers from Find.
  if (index >= records.size()) records.resize(std::max(index + 1, records.size() * 2));
  if (records[index].publicId.empty()) ++count;
  records[index] = std::move(record);
}

const PlayerRecord* PlayerDirectory::Find(std::int64_t id) const {
  if (id <= 0 || static_cast<std::size_t>(id) >= records.size()) return nullptr;
  const PlayerRecord& record = records[static_cast<std::size_t>(id)];
  return record.publicId.empty() ? nullptr : &record;
}

PlayerRecord* PlayerDirectory::FindMutable(std::int64_t id) {
  return const_cast<PlayerRecord*>(std::as_const(*this).Find(id));
}

}  // namespace handhold::backend
