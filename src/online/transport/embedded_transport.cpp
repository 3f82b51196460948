/*
 * Answers requests by calling a backend service in the same process. SendAny finds the request's
 * type, asks Service for the service, which opens the database the first time, and wraps the
 * answer or the failure in that endpoint's alternative.
 */
#include "online/transport/embedded_transport.h"

#include <system_error>

#include <spdlog/spdlog.h>

namespace handhold {

using namespace backend;

EmbeddedTransport::EmbeddedTransport(std::filesystem::path databasePath,
                                     std::shared_ptr<const Clock> clock)
    : databasePath(std::move(databasePath)), clock(std::move(clock)) {}

EmbeddedTransport::EmbeddedTransport(std::shared_ptr<BackendService> service)
    : service(std::move(service)) {}

BackendService* EmbeddedTransport::Service(BackendFailure& failure) {
  // A service given to the constructor is returned here, so path and clock are then unused. No
  // lock guards the member: BackendClient calls its transport from its one worker thread.
  if (service) return service.get();
  std::error_code error;
  if (databasePath.has_parent_path())
    std::filesystem::create_directories(databasePath.parent_path(), error);
  ServiceOptions options;
  options.databasePath = databasePath.string();
  auto opened = BackendService::Open(options, clock);
  if (!opened.Ok()) {
    // Not kept: the next request tries again, so a full disk that is cleared recovers.
    failure = opened.Error();
    return nullptr;
  }
  service = std::move(opened.Value());
  spdlog::info("embedded backend opened at {}", databasePath.string());
  return service.get();
}

BackendTransport::AnyResult EmbeddedTransport::SendAny(const std::string& ticket,
                                                       const AnyRequest& request) {
  return std::visit(
      [&]<typename Request>(const Request& body) -> AnyResult {
        constexpr std::size_t index = Endpoints::IndexOf<Request>();
        BackendFailure failure;
        BackendService* backendService = Service(failure);
        // The index must be the request's own even for a failure, since the caller reads the
        // result with std::get on it.
        if (!backendService) return AnyResult(std::in_place_index<index>, failure);
        return AnyResult(std::in_place_index<index>, backendService->Handle({ticket, ""}, body));
      },
      request);
}

}  // namespace handhold
