// Answers one complete HTTP request of the backend protocol: finds the endpoint table's row for
// the path, reads the JSON body, hands the request to the service and writes the answer or the
// failure as JSON; GET /v1/health reads the database. Knows nothing of sockets; the HTTP server
// calls it on a network thread and runs the work that may wait on a worker.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/server/http_handler.h"
#include "backend/server/web_folder.h"
#include "backend/service/backend_service.h"

namespace handhold::backend {

class HttpRouter : public HttpHandler {
 public:
  // With a `webRoot`, GET and HEAD of paths outside /v1/ serve that folder's files.
  explicit HttpRouter(BackendService& service, const std::string& webRoot = {});

  // Reads the body and finds the endpoint; the work it returns refers to `call`'s text.
  HttpWork Prepare(const HttpCall& call) const override;

  // A failure as the protocol answers it (the status follows the code).
  static HttpAnswer FailureAnswer(const BackendFailure& failure);
  static HttpAnswer FailureAnswer(int status, const BackendFailure& failure);

 private:
  using Handler = std::function<HttpWork(const HttpCall&)>;
  // 200 when the database answers a read within a second, else 503; a result is reused for
  // half a second, so a flood of checks costs at most two reads a second.
  HttpAnswer Health() const;

  BackendService& service;
  std::unordered_map<std::string, Handler> posts;
  std::unique_ptr<WebFolder> web;
  mutable std::mutex healthMutex;
  mutable std::chrono::steady_clock::time_point lastProbe;
  mutable std::string lastProblem;
};

// The path of a request target: the query cut off and %XX escapes decoded (bytes that may not
// be UTF-8; malformed escapes are kept as they are).
std::string DecodedPath(std::string_view target);

}  // namespace handhold::backend
