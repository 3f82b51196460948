/*
 * Translates verdicts to text and back by scanning one table, so both directions agree.
 */
#include "backend/service/replay_verifier.h"

#include <array>
#include <utility>

namespace handhold::backend {

namespace {

// A verdict without a row here would be written as "failed" and read back as Failed, so a new one
// needs a row and a larger array size.
constexpr std::array<std::pair<ReplayVerdict, std::string_view>, 9> kNames = {{
    {ReplayVerdict::Verified, "verified"},
    {ReplayVerdict::NotReached, "not-reached"},
    {ReplayVerdict::AnotherDay, "another-day"},
    {ReplayVerdict::AnotherMode, "another-mode"},
    {ReplayVerdict::AnotherSimulation, "another-simulation"},
    {ReplayVerdict::Malformed, "malformed"},
    {ReplayVerdict::Oversized, "oversized"},
    {ReplayVerdict::Busy, "busy"},
    {ReplayVerdict::Failed, "failed"},
}};

}  // namespace

std::string_view ReplayVerdictName(ReplayVerdict verdict) {
  for (const auto& [v, name] : kNames) {
    if (v == verdict) return name;
  }
  return "failed";
}

// The match is exact: "busy" gives Busy, "Busy" gives nullopt.
std::optional<ReplayVerdict> ReplayVerdictNamed(std::string_view name) {
  for (const auto& [v, n] : kNames) {
    if (n == name) return v;
  }
  return std::nullopt;
}

}  // namespace handhold::backend
