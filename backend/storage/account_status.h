// What an operator has done to an account: nothing, banned it, or deleted it.
#pragma once

#include <optional>
#include <string_view>

namespace handhold::backend {

enum class AccountStatus : int { Active = 0, Banned = 1, Deleted = 2 };

inline std::optional<AccountStatus> AccountStatusFromInt(long long value) {
  if (value < 0 || value > 2) return std::nullopt;
  return static_cast<AccountStatus>(value);
}

}  // namespace handhold::backend
