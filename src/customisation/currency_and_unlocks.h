// CurrencyAndUnlocks: the coin balance and the three unlock lists (accessories, hand styles, skin
// colours). It keeps nothing itself: everything lives in the saved record on Main, so a change is
// on disk as soon as a caller asks to save. Every balance change is announced through
// CurrencyChanged. Item categories: 0 accessory, 1 hand style, 2 skin colour.
#pragma once

#include <vector>

#include "engine/core/event.h"

namespace handhold {

class CurrencyAndUnlocks {
 public:
  CurrencyAndUnlocks() = delete;

  static constexpr int kAccessoryCategory = 0;
  static constexpr int kHandCategory = 1;
  static constexpr int kSkinCategory = 2;

  // (new balance, whether the change was positive). Lives for the whole process.
  static engine::Event<int, bool>& CurrencyChanged();

  // Negative amounts spend; the balance is never checked against a floor here. It saturates at
  // the ends of the int range instead of wrapping.
  static void AddCurrency(int amountToAdd, bool save = true);
  static bool CanAfford(int cost);
  static int GetCurrentCurrency();
  // False (and nothing changes) for item 0 or below, which is always unlocked. True otherwise,
  // also for an unknown category, which changes no list.
  static bool UnlockItem(int itemID, int itemCategory, bool save = true);
  // False for an unknown category or an id outside the list.
  static bool IsUnlocked(int itemId, int category);
  // Back to the new-save unlocks, keeping the lists' lengths; not saved.
  static void LockEverything();

 private:
  // The category's list in the saved record, or nullptr.
  static std::vector<bool>* UnlockList(int category);
};

}  // namespace handhold
