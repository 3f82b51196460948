#include "customisation/currency_and_unlocks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <spdlog/spdlog.h>

#include "core/main.h"

namespace handhold {

namespace {

// The record on Main; nullptr (logged) before the root object exists.
PlayerData* Record() {
  Main* main = Main::instance.Get();
  if (main == nullptr) {
    spdlog::error("CurrencyAndUnlocks needs Main; call Main::LoadMain first");
    return nullptr;
  }
  return &main->getPlayerData();
}

void Save() {
  if (Main* main = Main::instance.Get()) main->SavePlayerData();
}

}  // namespace

engine::Event<int, bool>& CurrencyAndUnlocks::CurrencyChanged() {
  static engine::Event<int, bool> event;
  return event;
}

void CurrencyAndUnlocks::AddCurrency(int amountToAdd, bool save) {
  PlayerData* data = Record();
  if (data == nullptr) return;
  // A balance at the edge of the int range stays there rather than wrapping round.
  const int64_t sum = int64_t{data->currency} + amountToAdd;
  data->currency = static_cast<int32_t>(std::clamp<int64_t>(
      sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  CurrencyChanged().Raise(data->currency, amountToAdd > 0);
  if (save) Save();
}

bool CurrencyAndUnlocks::CanAfford(int cost) {
  return GetCurrentCurrency() >= cost;
}

int CurrencyAndUnlocks::GetCurrentCurrency() {
  const PlayerData* data = Record();
  return data != nullptr ? data->currency : 0;
}

std::vector<bool>* CurrencyAndUnlocks::UnlockList(int category) {
  PlayerData* data = Record();
  if (data == nullptr) return nullptr;
  switch (category) {
    case kAccessoryCategory:
      return &data->accessoryUnlocks;
    case kHandCategory:
      return &data->handUnlocks;
    case kSkinCategory:
      return &data->skinUnlocks;
    default:
      return nullptr;
  }
}

bool CurrencyAndUnlocks::UnlockItem(int itemID, int itemCategory, bool save) {
  if (itemID <= 0) return false;
  if (std::vector<bool>* list = UnlockList(itemCategory)) {
    // The catalogue lengthens the lists before any id reaches here; an id beyond them still must
    // not write past the end.
    if (static_cast<size_t>(itemID) >= list->size()) {
      spdlog::error("UnlockItem: item {} is beyond the {} entries of category {}", itemID,
                    list->size(), itemCategory);
      list->resize(static_cast<size_t>(itemID) + 1, false);
    }
    (*list)[static_cast<size_t>(itemID)] = true;
  }
  if (save) Save();
  return true;
}

bool CurrencyAndUnlocks::IsUnlocked(int itemId, int category) {
  const std::vector<bool>* list = UnlockList(category);
  if (list == nullptr || itemId < 0 || static_cast<size_t>(itemId) >= list->size()) return false;
  return (*list)[static_cast<size_t>(itemId)];
}

void CurrencyAndUnlocks::LockEverything() {
  PlayerData* data = Record();
  if (data == nullptr) return;
  for (std::vector<bool>* list :
       {&data->accessoryUnlocks, &data->handUnlocks, &data->skinUnlocks}) {
    std::fill(list->begin(), list->end(), false);
  }
  // A save shorter than a new one (a damaged or hand-edited file) still gets its free items.
  auto unlock = [](std::vector<bool>& list, size_t count) {
    if (list.size() < count) list.resize(count, false);
    std::fill(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count), true);
  };
  unlock(data->accessoryUnlocks, 1);
  unlock(data->handUnlocks, 1);
  unlock(data->skinUnlocks, 5);
}

}  // namespace handhold
