#include "backend/server/http_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/json_codec.h"
#include "backend/protocol/log_text.h"
#include "backend/service/endpoint_table.h"

namespace handhold::backend {

namespace {

std::string_view TicketOf(const httplib::Request& request) {
  static constexpr std::string_view kBearer = "Bearer ";
  auto it = request.headers.find("Authorization");
  if (it == request.headers.end()) return {};
  std::string_view value = it->second;
  if (value.substr(0, kBearer.size()) != kBearer) return {};
  return value.substr(kBearer.size());
}

void Answer(httplib::Response& response, int status, const json& body) {
  response.status = status;
  // Replace rather than throw on text that is not UTF-8, whatever put it there.
  response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace),
                       "application/json");
}

void LogRequest(const httplib::Request& request, int status, int code,
                std::chrono::steady_clock::time_point started) {
  const double millis =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  // Only the method, path and outcome: bodies hold custom ids and headers hold tickets.
  spdlog::info("{} {} {} code={} {:.2f}ms from {}", request.method, LogSafe(request.path), status,
               code, millis, LogSafe(request.remote_addr));
}

}  // namespace

HttpServer::HttpServer(BackendService& service, HttpServerOptions options)
    : service(service), options(std::move(options)), server(std::make_unique<httplib::Server>()) {
  const int threads = std::max(1, this->options.threads);
  server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server->set_payload_max_length(this->options.maxBodyBytes);
  server->set_read_timeout(this->options.readTimeout.count(), 0);
  server->set_write_timeout(this->options.readTimeout.count(), 0);
  // Small JSON answers must not wait for delayed acknowledgements.
  server->set_tcp_nodelay(true);
  server->set_keep_alive_max_count(10000);
  server->set_keep_alive_timeout(5);
  // Remember the listening socket: httplib listens with a backlog of 5, which drops connections
  // when many clients connect at once, so Bind raises it.
  server->set_socket_options([this](int socket) {
    httplib::default_socket_options(socket);
    listenSocket = socket;
  });
  AddRoutes();
}

HttpServer::~HttpServer() {
  Stop();
}

int HttpServer::Bind() {
  const int port = options.port == 0
                       ? server->bind_to_any_port(options.host)
                       : (server->bind_to_port(options.host, options.port) ? options.port : -1);
  if (port > 0 && listenSocket >= 0 && ::listen(listenSocket, SOMAXCONN) != 0) {
    spdlog::warn("could not raise the listen backlog; bursts of new connections may be dropped");
  }
  return port;
}

bool HttpServer::Serve() {
  return server->listen_after_bind();
}

void HttpServer::Stop() {
  if (server) server->stop();
}

bool HttpServer::IsRunning() const {
  return server->is_running();
}

template <typename Row>
void HttpServer::Route() {
  server->Post(std::string(Row::kPath), [this](const httplib::Request& request,
                                               httplib::Response& response) {
    const auto started = std::chrono::steady_clock::now();
    const Result<json> body =
        request.body.empty() ? Result<json>(json::object()) : ParseJsonBody(request.body);
    auto fail = [&](const BackendFailure& failure) {
      const int status = HttpStatusForCode(failure.code);
      Answer(response, status, ToJson(failure));
      LogRequest(request, status, failure.code, started);
    };
    if (!body.Ok()) {
      fail(body.Error());
      return;
    }
    Result<typename Row::Request> decoded = DecodeJson<typename Row::Request>(body.Value());
    if (!decoded.Ok()) {
      fail(decoded.Error());
      return;
    }
    const auto result = service.Handle({TicketOf(request), request.remote_addr}, decoded.Value());
    if (!result.Ok()) {
      fail(result.Error());
      return;
    }
    Answer(response, 200, ToJson(result.Value()));
    LogRequest(request, 200, 0, started);
  });
}

void HttpServer::AddRoutes() {
  Endpoints::ForEach([this]<typename Row>() { Route<Row>(); });
  server->Get("/v1/health", [](const httplib::Request& request, httplib::Response& response) {
    Answer(response, 200, {{"status", "ok"}});
  });
  // Unknown paths, wrong methods, unreadable and oversized requests get a JSON error too. httplib
  // calls this for every error status, so answers our routes already wrote are left alone.
  server->set_error_handler(httplib::Server::HandlerWithResponse(
      [](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const auto started = std::chrono::steady_clock::now();
        std::string message;
        if (response.status == 404) {
          message = fmt::format("There is no endpoint {} {}.", request.method, request.path);
        } else if (response.status == 413) {
          message = "The request body is too large.";
        } else {
          message = "The request could not be read.";
        }
        const BackendFailure failure = Failure(ErrorCode::InvalidRequest, message);
        Answer(response, response.status, ToJson(failure));
        LogRequest(request, response.status, failure.code, started);
        return httplib::Server::HandlerResponse::Handled;
      }));
}

}  // namespace handhold::backend
