/*
 * Chooses the transport behind the client: a non-empty URL gives HTTP, and the config's directory
 * and clocks are then not read; an empty URL gives the embedded service.
 */
#include "online/transport/backend_client_factory.h"

#include <spdlog/spdlog.h>

#include "backend/service/clock.h"
#include "online/transport/embedded_transport.h"
#include "online/transport/http_transport.h"

namespace handhold {

std::unique_ptr<BackendClient> MakeBackendClient(const BackendClientConfig& config) {
  if (!config.backendUrl.empty()) {
    spdlog::info("backend: online at {}", config.backendUrl);
    return std::make_unique<BackendClient>(std::make_unique<HttpTransport>(config.backendUrl));
  }
  // A clock handed in wins over `now`, and the system clock serves when neither is set.
  std::shared_ptr<const backend::Clock> clock = config.clock;
  if (!clock && config.now) clock = std::make_shared<backend::OffsetClock>(*config.now);
  if (!clock) clock = std::make_shared<backend::SystemClock>();
  return std::make_unique<BackendClient>(std::make_unique<EmbeddedTransport>(
      config.dataDirectory / kEmbeddedBackendFile, std::move(clock)));
}

}  // namespace handhold
