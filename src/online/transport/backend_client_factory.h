// Builds the game's backend client from its command line: HTTP when a --backend URL is given,
// otherwise the embedded service with its database in the data directory and its clock started at
// --now (when given) and running on.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/protocol/date_time.h"
#include "backend/service/clock.h"
#include "online/transport/backend_client.h"

namespace handhold {

struct BackendClientConfig {
  std::string backendUrl;  // empty: embedded
  std::filesystem::path dataDirectory;
  std::optional<backend::TimePoint> now;
  // The embedded service's clock when set (lockstep runs hand in one they move themselves).
  std::shared_ptr<const backend::Clock> clock;
};

// The embedded database's file name inside the data directory.
inline constexpr const char* kEmbeddedBackendFile = "backend.sqlite3";

std::unique_ptr<BackendClient> MakeBackendClient(const BackendClientConfig& config);

}  // namespace handhold
