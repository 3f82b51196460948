// The browser's MakeBackendClient: always online through fetch. The page has no embedded service
// (no threads, no SQLite); without --backend the game asks the server the page came from, which
// is where handhold-backend --web-root serves it. A page served by anything else simply plays
// offline, as a phone out of reach of the server does.
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string>

#include "online/transport/backend_client_factory.h"
#include "online/transport/fetch_transport.h"

namespace handhold {

// fetch_transport_web.js: the page's origin, malloc'd.
extern "C" char* handhold_page_origin();

std::unique_ptr<BackendClient> MakeBackendClient(const BackendClientConfig& config) {
  std::string url = config.backendUrl;
  if (url.empty()) {
    char* origin = handhold_page_origin();
    url = origin;
    free(origin);
  }
  spdlog::info("backend: online at {}", url);
  return std::make_unique<BackendClient>(std::make_unique<FetchTransport>(url));
}

}  // namespace handhold
