/*
 * Builds a JSON view of the player data with one key per member; dates become small objects made
 * by a local helper.
 */
#include "core/player_data.h"

#include <nlohmann/json.hpp>

#include "core/utf8_text.h"

namespace handhold {

namespace {

// The ticks carry the exact value and the ISO text is there for people. A kind that is neither Utc
// nor Local is written as Unspecified.
nlohmann::json DateTimeJson(const DateTime& time) {
  const char* kind = time.kind == DateTimeKind::Utc     ? "Utc"
                     : time.kind == DateTimeKind::Local ? "Local"
                                                        : "Unspecified";
  return {{"ticks", time.ticks}, {"kind", kind}, {"iso", time.ToIsoString()}};
}

}  // namespace

// The name is repaired first because nlohmann's dump throws by default on malformed UTF-8, which
// would lose the whole summary over one string. Its default object type sorts keys, so the output
// does not follow the order listed here.
nlohmann::json PlayerData::ToJson() const {
  return {
      {"advertisingConsent", advertisingConsent},
      {"analyticsConsent", analyticsConsent},
      {"appQuitTime", DateTimeJson(appQuitTime)},
      {"storedPlayfabDay", storedPlayfabDay},
      {"musicVolume", musicVolume},
      {"effectVolume", effectVolume},
      {"playerName", Utf8Text::Repaired(playerName)},
      {"introMessageShown", introMessageShown},
      {"currency", currency},
      {"accessoryUnlocks", accessoryUnlocks},
      {"handUnlocks", handUnlocks},
      {"skinUnlocks", skinUnlocks},
      {"selectedAccessory", selectedAccessory},
      {"selectedHand", selectedHand},
      {"selectedSkinColour", selectedSkinColour},
      {"dailyTries", dailyTries},
      {"weeklyTries", weeklyTries},
      {"lastDailyChallengeStartTime", DateTimeJson(lastDailyChallengeStartTime)},
      {"hasShownDailyResults", hasShownDailyResults},
      {"lastWeeklyChallengeStartTime", DateTimeJson(lastWeeklyChallengeStartTime)},
      {"hasShownWeeklyResults", hasShownWeeklyResults},
      {"playedDailyToday", playedDailyToday},
      {"playedWeeklyToday", playedWeeklyToday},
  };
}

}  // namespace handhold
