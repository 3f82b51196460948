#include "backend/server/http_router.h"

#include <fmt/format.h>

#include "backend/protocol/json_codec.h"
#include "backend/service/endpoint_table.h"

namespace handhold::backend {

namespace {

std::string_view TicketOf(std::string_view authorization) {
  static constexpr std::string_view kBearer = "Bearer ";
  if (authorization.substr(0, kBearer.size()) != kBearer) return {};
  return authorization.substr(kBearer.size());
}

std::string Dump(const json& body) {
  // Replace rather than throw on text that is not UTF-8, whatever put it there.
  return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string DecodedPath(std::string_view target) {
  target = target.substr(0, target.find('?'));
  std::string path;
  path.reserve(target.size());
  for (std::size_t i = 0; i < target.size(); ++i) {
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
  return HttpAnswer{status, failure.code, Dump(ToJson(failure))};
}

HttpAnswer HttpRouter::FailureAnswer(const BackendFailure& failure) {
  return FailureAnswer(HttpStatusForCode(failure.code), failure);
}

HttpRouter::HttpRouter(BackendService& service) : service(service) {
  Endpoints::ForEach([this]<typename Row>() {
    posts.emplace(std::string(Row::kPath), [this](const HttpCall& call) {
      HttpWork work;
      const Result<json> body =
          call.body.empty() ? Result<json>(json::object()) : ParseJsonBody(call.body);
      if (!body.Ok()) {
        work.answer = FailureAnswer(body.Error());
        return work;
      }
      Result<typename Row::Request> decoded = DecodeJson<typename Row::Request>(body.Value());
      if (!decoded.Ok()) {
        work.answer = FailureAnswer(decoded.Error());
        return work;
      }
      work.mayWait = Row::kWork == Work::Write || !this->service.AnswersFromMemory(decoded.Value());
      work.run = [this, call, request = std::move(decoded.Value())] {
        const auto result =
            this->service.Handle({TicketOf(call.authorization), call.clientAddress}, request);
        if (!result.Ok()) return FailureAnswer(result.Error());
        return HttpAnswer{200, 0, Dump(ToJson(result.Value()))};
      };
      return work;
    });
  });
}

HttpWork HttpRouter::Prepare(const HttpCall& call) const {
  const std::string path = DecodedPath(call.target);
  if (call.method == "POST") {
    if (auto it = posts.find(path); it != posts.end()) return it->second(call);
  } else if (call.method == "GET" && path == "/v1/health") {
    return HttpWork{HttpAnswer{200, 0, R"({"status":"ok"})"}, nullptr, false};
  }
  return HttpWork{
      FailureAnswer(404, Failure(ErrorCode::InvalidRequest,
                                 fmt::format("There is no endpoint {} {}.", call.method, path))),
      nullptr, false};
}

HttpAnswer HttpRouter::Answer(const HttpCall& call) const {
  HttpWork work = Prepare(call);
  return work.answer ? *work.answer : work.run();
}

}  // namespace handhold::backend
