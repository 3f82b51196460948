/*
 * Turns the saved skin, accessory and hand choices into a look that is checked against the
 * catalogue and the unlock lists, and raises it through LookChosen. Awake evens out the list
 * lengths, then corrects the saved choices, then announces the look. Later choices go through
 * Chose, which checks, saves and announces in that order. The record is fetched from Main for each
 * use, so no copy of it is kept here.
 */
#include "customisation/customisation_system.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/main.h"
#include "core/player_data.h"
#include "customisation/currency_and_unlocks.h"
#include "engine/core/scene_object.h"

namespace handhold {

engine::Ref<CustomisationSystem> CustomisationSystem::instance;

namespace {

// Lengthens list to length with fill; never shortens it.
template <class T>
void PadTo(std::vector<T>& list, size_t length, const T& fill) {
  if (list.size() < length) list.resize(length, fill);
}

int CostOf(const std::vector<int>& costs, int id) {
  // -1 rather than 0 marks a missing price, because 0 is a real one and is also what padding adds.
  // With costs {0, 50}, id 1 gives 50 and id 2 gives -1.
  if (id < 0 || static_cast<size_t>(id) >= costs.size()) return -1;
  return costs[static_cast<size_t>(id)];
}

bool Unlocked(const std::vector<bool>& unlocks, int id) {
  // Item 0 is free whatever the list says.
  if (id == 0) return true;
  // The sign is tested before the cast, since a negative id would turn into a huge size_t. The
  // size test then guards the index: with five entries, id 5 counts as locked.
  return id > 0 && static_cast<size_t>(id) < unlocks.size() && unlocks[static_cast<size_t>(id)];
}

}  // namespace

void CustomisationSystem::Awake() {
  instance = this;
  // The parents are searched only when Main::instance is not set at this point.
  gameInstance = Main::instance ? Main::instance.Get() : GetObject().GetComponentInParent<Main>();
  if (!gameInstance) spdlog::error("CustomisationSystem: no Main; the saved choice is not applied");
  // A fresh record (Main::ResetPlayerData) needs the catalogue's lengths too.
  Main::PlayerDataReset().Subscribe(this, &CustomisationSystem::EnsureSaveDataHasAllUnlocks);
  // Must run before the choices are checked below: it can lengthen openHands, whose size is the
  // limit for a hand style.
  EnsureSaveDataHasAllUnlocks();
  // A saved choice that cannot be worn (outside the catalogue, or locked) becomes item 0 once,
  // here, with its log line; it is written with the next save.
  if (PlayerData* data = SaveData()) {
    data->selectedSkinColour =
        UsableChoice(data->selectedSkinColour, static_cast<int>(skinColours.size()),
                     CurrencyAndUnlocks::kSkinCategory, "skin colour");
    data->selectedAccessory = UsableChoice(data->selectedAccessory, kAccessoryCount,
                                           CurrencyAndUnlocks::kAccessoryCategory, "accessory");
    data->selectedHand = UsableChoice(data->selectedHand, static_cast<int>(openHands.size()),
                                      CurrencyAndUnlocks::kHandCategory, "hand style");
  }
  // The look is raised from the corrected record. A listener that subscribes later can read
  // CurrentLook() instead.
  LookChosen.Raise(CurrentLook());
}

void CustomisationSystem::OnDestroy() {
  // The reset event is reached through Main's class, not through this object, so the subscription
  // has to be ended here.
  Main::PlayerDataReset().UnsubscribeAll(*this);
  // Cleared only while it still refers to this object, so destroying an older system does not wipe
  // out a newer one that has woken since.
  if (instance.Get() == this) instance = nullptr;
}

PlayerData* CustomisationSystem::SaveData() const {
  Main* main = gameInstance.Get();
  // Points into the record Main owns. It is null without a Main, so callers test it before use.
  return main != nullptr ? &main->getPlayerData() : nullptr;
}

int CustomisationSystem::GetCost(int itemId, int itemCategory) const {
  switch (itemCategory) {
    case CurrencyAndUnlocks::kAccessoryCategory:
      return CostOf(accessoryCosts, itemId);
    case CurrencyAndUnlocks::kHandCategory:
      return CostOf(handCosts, itemId);
    case CurrencyAndUnlocks::kSkinCategory:
      return CostOf(skinColourCosts, itemId);
    default:
      return -1;
  }
}

void CustomisationSystem::EnsureSaveDataHasAllUnlocks() {
  const size_t accessoryCount = kAccessoryCount;
  // A missing price or picture is padded like the other lists, so no reader runs off the end.
  if (accessoryCosts.size() != accessoryCount) {
    spdlog::error("YOU NEED TO SET THE COST OF AN ACCESSORY");
    PadTo(accessoryCosts, accessoryCount, 0);
  }
  if (accessories.size() != accessoryCount) {
    spdlog::error("YOU NEED TO SET THE SPRITE OF AN ACCESSORY");
    PadTo(accessories, accessoryCount, CataloguePicture{});
  }
  // Both lists end at the longer length, so one hand id indexes either. With 4 closed and 6 open
  // pictures, two empty closed ones are added.
  if (closedHands.size() != openHands.size()) {
    spdlog::error("CUSTOMISATION OPEN HAND AND CLOSED HAND SPRITE ARRAYS AREN'T EQUAL LENGTH ");
    const size_t longer = std::max(closedHands.size(), openHands.size());
    PadTo(closedHands, longer, CataloguePicture{});
    PadTo(openHands, longer, CataloguePicture{});
  }
  // Comes after the hand pictures are evened out, so the size of closedHands stands for both
  // lists. Surplus prices are accepted here without a log line.
  if (handCosts.size() < closedHands.size()) {
    spdlog::error("YOU NEED TO SET THE COST OF A HAND ");
    PadTo(handCosts, closedHands.size(), 0);
  }
  if (skinColourCosts.size() < skinColours.size()) {
    spdlog::error("YOU NEED TO SET THE COST OF A SKIN COLOUR ");
    PadTo(skinColourCosts, skinColours.size(), 0);
  }
  // Everything above concerns the catalogue alone and is done even without a Main; only the unlock
  // lists need the record.
  PlayerData* data = SaveData();
  if (data == nullptr) return;
  // Existing entries keep their index and value, and the added ones are locked. A record with 3
  // hand entries and a catalogue of 5 gets ids 3 and 4 locked.
  PadTo(data->accessoryUnlocks, accessoryCount, false);
  PadTo(data->handUnlocks, openHands.size(), false);
  PadTo(data->skinUnlocks, skinColours.size(), false);
}

int CustomisationSystem::UsableChoice(int chosen, int count, int category, const char* kind) const {
  const PlayerData* data = SaveData();
  if (data == nullptr) return 0;
  // A category other than accessory or hand reads the skin list.
  const std::vector<bool>* unlocks =
      category == CurrencyAndUnlocks::kAccessoryCategory ? &data->accessoryUnlocks
      : category == CurrencyAndUnlocks::kHandCategory    ? &data->handUnlocks
                                                         : &data->skinUnlocks;
  // The range is tested as well as the lock because the unlock list may be longer than the
  // catalogue. An id equal to count is already outside.
  if (chosen >= 0 && chosen < count && Unlocked(*unlocks, chosen)) return chosen;
  spdlog::warn("CustomisationSystem: {} {} is {}; wearing item 0", kind, chosen,
               chosen < 0 || chosen >= count ? "not in the catalogue" : "still locked");
  // 0 is returned even when count is 0, so a caller that indexes a list with the result must allow
  // for an empty list, as CurrentLook does.
  return 0;
}

ClimberLook CustomisationSystem::CurrentLook() const {
  ClimberLook look;
  const PlayerData* data = SaveData();
  // Stands in for the record when there is no Main, so a look can still be built; UsableChoice
  // then answers 0 for each part.
  const PlayerData fresh;
  const PlayerData& saved = data != nullptr ? *data : fresh;
  const int skin = UsableChoice(saved.selectedSkinColour, static_cast<int>(skinColours.size()),
                                CurrencyAndUnlocks::kSkinCategory, "skin colour");
  // With no skin colours in the catalogue, the default colour of ClimberLook stays.
  if (!skinColours.empty()) look.skinColour = skinColours[static_cast<size_t>(skin)];
  look.accessory = UsableChoice(saved.selectedAccessory, kAccessoryCount,
                                CurrencyAndUnlocks::kAccessoryCategory, "accessory");
  const int hand = UsableChoice(saved.selectedHand, static_cast<int>(openHands.size()),
                                CurrencyAndUnlocks::kHandCategory, "hand style");
  if (static_cast<size_t>(hand) < openHands.size()) look.openHand = openHands[hand];
  if (static_cast<size_t>(hand) < closedHands.size()) look.closedHand = closedHands[hand];
  return look;
}

// saved refers to a field of Main's record, so the assignment has to come first: SavePlayerData
// and CurrentLook both work from that record.
void CustomisationSystem::Chose(int& saved, int id, int count, int category, const char* kind) {
  saved = UsableChoice(id, count, category, kind);
  if (Main* main = gameInstance.Get()) main->SavePlayerData();
  LookChosen.Raise(CurrentLook());
}

// Without a record nothing is chosen, saved or announced; the same goes for the other two Select
// methods. The id may be out of range, since Chose checks it.
void CustomisationSystem::SelectSkinColour(int skinColourID) {
  if (PlayerData* data = SaveData()) {
    Chose(data->selectedSkinColour, skinColourID, static_cast<int>(skinColours.size()),
          CurrencyAndUnlocks::kSkinCategory, "skin colour");
  }
}

void CustomisationSystem::SelectAccessory(int accessoryID) {
  if (PlayerData* data = SaveData()) {
    Chose(data->selectedAccessory, accessoryID, kAccessoryCount,
          CurrencyAndUnlocks::kAccessoryCategory, "accessory");
  }
}

void CustomisationSystem::SelectHand(int handID) {
  if (PlayerData* data = SaveData()) {
    Chose(data->selectedHand, handID, static_cast<int>(openHands.size()),
          CurrencyAndUnlocks::kHandCategory, "hand style");
  }
}

}  // namespace handhold
