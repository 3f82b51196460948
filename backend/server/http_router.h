// Answers one complete HTTP request of the backend protocol: finds the endpoint table's row for
// the path, reads the JSON body, hands the request to the service and writes the answer or the
// failure as JSON. Knows nothing of sockets; the HTTP server calls it on a worker thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backend/service/backend_service.h"

namespace handhold::backend {

struct HttpAnswer {
  int status = 200;
  int code = 0;  // the failure code, 0 for a success
  std::string body;
};

struct HttpCall {
  std::string_view method;
  std::string_view target;  // as sent: percent-encoded, maybe with a query
  std::string_view authorization;
  std::string_view body;
  std::string_view clientAddress;
};

// A request the router has read: either answered already (a refusal), or work to run, on a
// worker thread when it may wait.
struct HttpWork {
  std::optional<HttpAnswer> answer;
  std::function<HttpAnswer()> run;
  bool mayWait = false;
};

class HttpRouter {
 public:
  explicit HttpRouter(BackendService& service);

  // Reads the body and finds the endpoint; the work it returns refers to `call`'s text.
  HttpWork Prepare(const HttpCall& call) const;
  // Prepare and run in one go.
  HttpAnswer Answer(const HttpCall& call) const;

  // A failure as the protocol answers it (the status follows the code).
  static HttpAnswer FailureAnswer(const BackendFailure& failure);
  static HttpAnswer FailureAnswer(int status, const BackendFailure& failure);

 private:
  using Handler = std::function<HttpWork(const HttpCall&)>;
  BackendService& service;
  std::unordered_map<std::string, Handler> posts;
};

// The path of a request target: the query cut off and %XX escapes decoded (bytes that may not
// be UTF-8; malformed escapes are kept as they are).
std::string DecodedPath(std::string_view target);

}  // namespace handhold::backend
