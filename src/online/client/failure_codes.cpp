#include "online/client/failure_codes.h"

#include <algorithm>
#include <array>

namespace handhold {

FailureHandling HandlingOf(int errorCode) {
  // The service is overloaded or unavailable, or the account or the game no longer exists.
  static constexpr std::array kLogOut = {503, 1001, 1002, 1123, 1127, 1295, 1322, 1347};
  // Refusals of one request that leave the session as it was.
  static constexpr std::array kCarryOn = {1000, 1071, 1133, 1199, 1287, 1342};
  if (std::find(kLogOut.begin(), kLogOut.end(), errorCode) != kLogOut.end()) {
    return FailureHandling::LogOut;
  }
  if (std::find(kCarryOn.begin(), kCarryOn.end(), errorCode) != kCarryOn.end()) {
    return FailureHandling::CarryOn;
  }
  return FailureHandling::Uncommon;
}

}  // namespace handhold
