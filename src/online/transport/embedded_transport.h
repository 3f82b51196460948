// The default transport: the backend service runs inside the game, its SQLite database in the
// player's data directory, so the game works on a fresh machine with no server. The service is
// opened on first use, on the client's worker thread, never on the main thread.
#pragma once

#include <filesystem>
#include <memory>

#include "backend/service/backend_service.h"
#include "backend/service/clock.h"
#include "online/transport/backend_transport.h"

namespace handhold {

class EmbeddedTransport : public BackendTransport {
 public:
  // Opens `databasePath` when the first request is made; `clock` is the service's time
  // (an OffsetClock for --now).
  EmbeddedTransport(std::filesystem::path databasePath,
                    std::shared_ptr<const backend::Clock> clock);
  // Serves requests from a service someone else owns (tests, tools).
  explicit EmbeddedTransport(std::shared_ptr<backend::BackendService> service);

  // The service's own admission runs, without address limits (there is no address).
 protected:
  AnyResult SendAny(const std::string& ticket, const AnyRequest& request) override;

 private:
  // The service, opening it if needed; nullptr (with `failure` set) when it cannot be opened.
  backend::BackendService* Service(backend::BackendFailure& failure);

  std::filesystem::path databasePath;
  std::shared_ptr<const backend::Clock> clock;
  std::shared_ptr<backend::BackendService> service;
};

}  // namespace handhold
