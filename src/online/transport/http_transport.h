// The online transport: JSON over HTTP to a handhold-backend server (--backend URL). Every
// transport problem becomes a failure with a code the client understands: an unreachable server or
// a timeout is ServiceUnavailable, an answer that is not the protocol's JSON is
// DownstreamServiceUnavailable; both log the player out, so the reconnect button appears.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "online/transport/backend_transport.h"

namespace httplib {
class Client;
}

namespace handhold {

struct HttpTransportOptions {
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds readTimeout{10000};
};

class HttpTransport : public BackendTransport {
 public:
  // `baseUrl` such as "http://127.0.0.1:8787" (https works where the build has TLS).
  explicit HttpTransport(std::string baseUrl, HttpTransportOptions options = {});
  ~HttpTransport() override;

 protected:
  AnyResult SendAny(const std::string& ticket, const AnyRequest& request) override;

 private:
  template <typename T>
  Result<T> Post(std::string_view path, const std::string& ticket, const nlohmann::json& body);

  std::string baseUrl;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace handhold
