/*
 * Checks the shape of a summary answer field by field and turns it into position, score and
 * percentile. The first field at fault ends the reading with a sentence naming it, which the
 * caller passes on as a failed request. Numbers that pass are brought into int range before the
 * result is built.
 */
#include "online/client/quick_lb_details.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

namespace handhold {

namespace {

constexpr int64_t kIntMax = std::numeric_limits<int>::max();

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, kIntMax));
}

}  // namespace

std::variant<PlayerLeaderboardData, std::string> ParseQuickLBDetails(const nlohmann::json& result) {
  if (!result.is_object()) return std::string("the summary is not a JSON object");
  const auto count = result.find("TotalPlayerCount");
  const auto position = result.find("PlayerPosition");
  const auto score = result.find("PlayerScore");
  if (count == result.end() || !count->is_string()) {
    return std::string("\"TotalPlayerCount\" is missing or not text");
  }
  const std::string& countText = count->get_ref<const std::string&>();
  int64_t total = 0;
  const auto [end, error] =
      std::from_chars(countText.data(), countText.data() + countText.size(), total);
  // The whole text must parse: "12a" stops short of the end, and an empty text or a number beyond
  // 64 bits gives an error.
  if (error != std::errc() || end != countText.data() + countText.size() || total < 0) {
    return fmt::format("\"TotalPlayerCount\" \"{}\" is not a count", countText);
  }
  if (position == result.end() || !position->is_number_integer() ||
      (position->is_number_integer() && !position->is_number_unsigned() &&
       position->get<int64_t>() < 0)) {
    return std::string("\"PlayerPosition\" is missing or not a position");
  }
  if (score == result.end() || !score->is_number_integer()) {
    return std::string("\"PlayerScore\" is missing or not an integer");
  }
  const uint64_t rawPosition = position->get<uint64_t>();
  const int64_t p = static_cast<int64_t>(std::min<uint64_t>(rawPosition, kIntMax));
  // The score is a 32-bit statistic: its low 32 bits, signed.
  const auto s = static_cast<int32_t>(static_cast<uint32_t>(score->get<uint64_t>()));
  // Keeps the division below from dividing by 0.
  if (total == 0) total = 1;

  const float share = static_cast<float>(p + 1) / static_cast<float>(total) * 100.0f;
  // Positions count from 0: position 49 of 200 gives 25, and position 0 of 200 gives 0.5, which
  // ends up as 1.
  int percentile = static_cast<int>(std::clamp(std::floor(share), 1.0f, 100.0f));
  // In 64 bits: the magnitude of -2147483648 does not fit an int and is held at the largest one.
  const int64_t magnitude = std::abs(static_cast<int64_t>(s));
  // A score of 0 counts as no standing, so the position is dropped too.
  if (magnitude == 0) return PlayerLeaderboardData(0, 0, 0);
  return PlayerLeaderboardData(ClampToInt(p + 1), ClampToInt(magnitude), percentile);
}

}  // namespace handhold
