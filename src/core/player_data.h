// PlayerData: everything the game remembers about the player between launches (settings, consent
// answers, coins, cosmetics, challenge tries, last server day). Members keep their declaration
// order: the save file lists them in this order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/date_time.h"

namespace handhold {

struct PlayerData {
  // Consent values: 0 unknown, 1 granted, 2 revoked.
  int32_t advertisingConsent = 0;
  int32_t analyticsConsent = 0;
  DateTime appQuitTime;
  int32_t storedPlayfabDay = -1;
  float musicVolume = 1.0f;
  float effectVolume = 1.0f;
  std::string playerName = "Unnamed Climber";
  bool introMessageShown = false;
  int32_t currency = 0;
  // Indexed by item; entry 0 (and skins 0-4) are the free items. Lengthened to the catalogue's
  // size by the customisation system, never shortened.
  std::vector<bool> accessoryUnlocks = {true};
  std::vector<bool> handUnlocks = {true};
  std::vector<bool> skinUnlocks = {true, true, true, true, true};
  int32_t selectedAccessory = 0;
  int32_t selectedHand = 0;
  int32_t selectedSkinColour = 0;
  int32_t dailyTries = 0;
  int32_t weeklyTries = 0;
  DateTime lastDailyChallengeStartTime;
  bool hasShownDailyResults = false;
  DateTime lastWeeklyChallengeStartTime;
  bool hasShownWeeklyResults = false;
  bool playedDailyToday = false;
  bool playedWeeklyToday = false;

  // Every member by name, for run summaries and tools that check a save file.
  nlohmann::json ToJson() const;

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}  // namespace handhold
