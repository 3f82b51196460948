// What the HTTP server hands a handler and gets back: one complete request (method, target and
// the few header fields the handlers read) in, one answer (status, body or file, extra header
// fields) out. The API's router, the metrics page and the web folder all answer through it, so
// the server's deadlines, limits and request log hold for each of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace handhold::backend {

// A file opened for an answer; the descriptor is closed with the last copy of the answer.
struct OpenFile {
  OpenFile(int descriptor, std::uint64_t size) : descriptor(descriptor), size(size) {}
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int descriptor;
  std::uint64_t size;
};

struct HttpAnswer {
  HttpAnswer() = default;
  HttpAnswer(int status, int code, std::string body)
      : status(status), code(code), body(std::move(body)) {}

  int status = 200;
  int code = 0;  // the failure code, 0 for a success
  std::string body;
  std::string_view contentType = "application/json";
  // What answered, as the metrics name it; empty: the server finds it from the path.
  std::string_view endpoint;
  std::vector<std::pair<std::string_view, std::string>> headers;  // extra header fields
  std::shared_ptr<const OpenFile> file;  // sent as the body instead of `body` when set
  bool headOnly = false;                 // HEAD: the header GET would get, without the body
};

struct HttpCall {
  std::string_view method;
  std::string_view target;  // as sent: percent-encoded, maybe with a query
  std::string_view authorization;
  std::string_view body;
  std::string_view clientAddress;
  std::string_view origin;  // the Origin header of a browser's cross-origin request
  std::string_view accessControlRequestMethod;
  std::string_view acceptEncoding;
  std::string_view ifNoneMatch;
  std::string_view ifModifiedSince;
};

// A request a handler has read: either answered already (a refusal), or work to run, on a
// worker thread when it may wait. Work that answers later (a write, once its commit is known) is
// started instead of run: it hands its answer to `deliver` exactly once, from any thread.
struct HttpWork {
  using Deliver = std::function<void(HttpAnswer)>;

  static HttpWork Answered(HttpAnswer answer) {
    return {std::move(answer), nullptr, false, nullptr};
  }
  static HttpWork Running(std::function<HttpAnswer()> run, bool mayWait) {
    return {std::nullopt, std::move(run), mayWait, nullptr};
  }

  std::optional<HttpAnswer> answer;
  std::function<HttpAnswer()> run;
  bool mayWait = false;
  std::function<void(Deliver)> start;
};

class HttpHandler {
 public:
  virtual ~HttpHandler() = default;
  // Reads the request; the work it returns may refer to `call`'s text. Called on a network
  // thread, so it must not wait: work that may is returned with mayWait.
  virtual HttpWork Prepare(const HttpCall& call) const = 0;
};

}  // namespace handhold::backend
