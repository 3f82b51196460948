// The browser's online transport: JSON over the page's fetch() to a handhold-backend server, the
// same requests and answers as HttpTransport (http_answer.h reads both). fetch() never blocks, so
// the transport answers through SendAnyAsync; a request the browser cannot deliver (no network,
// a refused connection, no CORS permission, a timeout) is ServiceUnavailable. Only the web build
// has it (fetch_transport_web.cpp).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "online/transport/backend_transport.h"

namespace handhold {

class FetchTransport : public BackendTransport {
 public:
  // `baseUrl` such as "https://climb.example.org" (no trailing slash needed).
  explicit FetchTransport(std::string baseUrl,
                          std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
  // Requests still out are dropped: their answers reach nobody.
  ~FetchTransport() override;

  void SendAnyAsync(const std::string& ticket, const AnyRequest& request,
                    std::function<void(AnyResult)> done) override;

 protected:
  // fetch() cannot be waited for: the blocking call fails at once.
  AnyResult SendAny(const std::string& ticket, const AnyRequest& request) override;

 private:
  std::string baseUrl;
  std::chrono::milliseconds timeout;
  std::vector<int> outstanding;  // ids of the requests it sent (answered ones are forgotten)
};

}  // namespace handhold
