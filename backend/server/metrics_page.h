// The metrics page (GET /metrics on the separate --metrics-listen address), in Prometheus's text
// format: the HTTP server's requests, failures and latencies by endpoint, rate-limit refusals,
// open connections, the commit queue's depth and batch sizes, the WAL's size and the boards in
// memory. Anything else on that address is a 404.
#pragma once

#include <functional>
#include <string>

#include "backend/server/http_handler.h"

namespace handhold::backend {

class BackendService;
class ServerMetrics;

class MetricsPage : public HttpHandler {
 public:
  // `connections` tells how many connections the API's server holds now.
  MetricsPage(const BackendService& service, const ServerMetrics& metrics,
              std::function<int()> connections);

  HttpWork Prepare(const HttpCall& call) const override;
  std::string Render() const;

 private:
  const BackendService& service;
  const ServerMetrics& metrics;
  std::function<int()> connections;
};

}  // namespace handhold::backend
