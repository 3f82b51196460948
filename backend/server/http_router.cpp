/*
 * Turns a request into work. The constructor builds a table from path to handler, and Prepare
 * decodes the path and looks it up for POST, then tries the health check, then the web folder,
 * then a 404. A table handler parses and decodes the body at once, so bad input is refused before
 * the service is called, and leaves the service call in the returned work. That work holds views
 * into the request's text, which must live until the work has answered.
 */
#include "backend/server/http_router.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/json_codec.h"
#include "backend/protocol/json_text.h"
#include "backend/server/server_metrics.h"
#include "backend/service/endpoint_table.h"
#include "backend/storage/storage_probe.h"

namespace handhold::backend {

namespace {

constexpr auto kHealthDeadline = std::chrono::milliseconds(1000);
constexpr auto kHealthReuse = std::chrono::milliseconds(500);

// The prefix must match exactly, case included: "Bearer abc" gives "abc", while "bearer abc" gives
// an empty ticket. The result is a view into the header's text, not a copy.
std::string_view TicketOf(std::string_view authorization) {
  static constexpr std::string_view kBearer = "Bearer ";
  if (authorization.substr(0, kBearer.size()) != kBearer) return {};
  return authorization.substr(kBearer.size());
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string DecodedPath(std::string_view target) {
  // Without a '?', find returns npos and substr keeps the whole target.
  target = target.substr(0, target.find('?'));
  std::string path;
  path.reserve(target.size());
  for (std::size_t i = 0; i < target.size(); ++i) {
    // An escape needs two more characters, so a trailing "%4" is copied as it stands. "%2F"
    // becomes 2 * 16 + 15 = 47, the '/'. The text is decoded once: "%2541" gives "%41", not "A".
    if (target[i] == '%' && i + 2 < target.size()) {
      const int high = HexValue(target[i + 1]);
      const int low = HexValue(target[i + 2]);
      if (high >= 0 && low >= 0) {
        path += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    path += target[i];
  }
  return path;
}

HttpAnswer HttpRouter::FailureAnswer(int status, const BackendFailure& failure) {
  return HttpAnswer{status, failure.code, ToJsonText(failure)};
}

HttpAnswer HttpRouter::FailureAnswer(const BackendFailure& failure) {
  return FailureAnswer(HttpStatusForCode(failure.code), failure);
}

HttpRouter::HttpRouter(BackendService& service, const std::string& webRoot) : service(service) {
  if (!webRoot.empty()) web = std::make_unique<WebFolder>(webRoot);
  // Instantiates one handler per table row, so the request and answer types are fixed at compile
  // time while the lookup by path happens at run time.
  Endpoints::ForEach([this]<typename Row>() {
    posts.emplace(std::string(Row::kPath), [this](const HttpCall& call) {
      HttpWork work;
      // An empty body is read as {}, so an endpoint whose fields may be left out can be called
      // without one.
      const Result<json> body =
          call.body.empty() ? Result<json>(json::object()) : ParseJsonBody(call.body);
      if (!body.Ok()) {
        work.answer = FailureAnswer(body.Error());
        // Refusals carry the row's path too, so the metrics count them under the endpoint.
        work.answer->endpoint = Row::kPath;
        return work;
      }
      Result<typename Row::Request> decoded = DecodeJson<typename Row::Request>(body.Value());
      if (!decoded.Ok()) {
        work.answer = FailureAnswer(decoded.Error());
        work.answer->endpoint = Row::kPath;
        return work;
      }
      // Shared by both branches below. It captures nothing, so it can be copied into work that
      // runs later on another thread.
      const auto answerOf = [](const Result<typename Row::Answer>& result) {
        HttpAnswer answer = result.Ok() ? HttpAnswer{200, 0, ToJsonText(result.Value())}
                                        : FailureAnswer(result.Error());
        answer.endpoint = Row::kPath;
        return answer;
      };
      if constexpr (Row::kWork == Work::Write) {
        // No thread waits for the commit: the answer is delivered from the writer thread.
        work.mayWait = !this->service.ChecksWithoutWaiting(decoded.Value());
        // Copying the call copies views, not text: the caller must keep the request alive until
        // deliver has been called. The decoded request is moved in and needs no such care.
        work.start = [this, call, answerOf,
                      request = std::move(decoded.Value())](HttpWork::Deliver deliver) {
          this->service.HandleThen(
              {TicketOf(call.authorization), call.clientAddress}, request,
              [answerOf, deliver = std::move(deliver)](const Result<typename Row::Answer>& result) {
                deliver(answerOf(result));
              });
        };
      } else {
        // Work the service can answer from memory is marked as not waiting, which lets the caller
        // run it on its own thread.
        work.mayWait = !this->service.AnswersFromMemory(decoded.Value());
        work.run = [this, call, answerOf, request = std::move(decoded.Value())] {
          return answerOf(
              this->service.Handle({TicketOf(call.authorization), call.clientAddress}, request));
        };
      }
      return work;
    });
  });
}

HttpWork HttpRouter::Prepare(const HttpCall& call) const {
  const std::string path = DecodedPath(call.target);
  if (call.method == "POST") {
    // An unknown POST path falls through to the refusals below: 405 when it belongs to the web
    // folder, else 404.
    if (auto it = posts.find(path); it != posts.end()) return it->second(call);
  } else if ((call.method == "GET" || call.method == "HEAD") && path == "/v1/health") {
    // A disk read: on a worker, never on a network thread.
    const bool head = call.method == "HEAD";
    return HttpWork::Running(
        [this, head] {
          HttpAnswer answer = Health();
          answer.headOnly = head;
          return answer;
        },
        true);
  }
  // The API's paths keep their answers; every other path belongs to the web folder, if any.
  const bool apiPath = path == "/v1" || path.starts_with("/v1/");
  if (web && !apiPath) {
    if (call.method == "GET" || call.method == "HEAD") {
      // Opening and checking a file may wait for the disk.
      return HttpWork::Running([this, call] { return web->Answer(call); }, true);
    }
    // Here the path is the web folder's but the method is not one it takes, so the answer names
    // the allowed methods instead of a 404.
    HttpAnswer refused(405, 0, "The web folder is read with GET and HEAD only.\n");
    refused.contentType = "text/plain; charset=utf-8";
    refused.endpoint = ServerMetrics::kWebEndpoint;
    refused.headers.emplace_back("Allow", "GET, HEAD");
    return HttpWork::Answered(std::move(refused));
  }
  return HttpWork::Answered(
      FailureAnswer(404, Failure(ErrorCode::InvalidRequest,
                                 fmt::format("There is no endpoint {} {}.", call.method, path))));
}

HttpAnswer HttpRouter::Health() const {
  std::string problem;
  {
    // Held during the probe as well, so checks that arrive together wait for one read and then
    // share its result.
    std::lock_guard lock(healthMutex);
    const auto now = std::chrono::steady_clock::now();
    // A default time point means no probe has run yet. After a probe that ended at 10.0 s, a check
    // at 10.4 s reuses its result and one at 10.6 s reads again.
    if (lastProbe == std::chrono::steady_clock::time_point{} || now - lastProbe > kHealthReuse) {
      lastProblem = ProbeDatabase(service.DatabasePath(), kHealthDeadline);
      // Read again after the probe, so a slow one does not use up its own reuse time.
      lastProbe = std::chrono::steady_clock::now();
      if (!lastProblem.empty()) spdlog::warn("health check: the database failed: {}", lastProblem);
    }
    problem = lastProblem;
  }
  HttpAnswer answer =
      problem.empty() ? HttpAnswer{200, 0, R"({"status":"ok","database":"ok"})"}
                      : HttpAnswer{503, static_cast<int>(ErrorCode::DownstreamServiceUnavailable),
                                   R"({"status":"unavailable","database":"failing"})"};
  answer.endpoint = "/v1/health";
  // Keeps caches from answering a later check with an old result.
  answer.headers.emplace_back("Cache-Control", "no-store");
  return answer;
}

}  // namespace handhold::backend
