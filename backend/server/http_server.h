// The backend over HTTP: one POST endpoint per request, JSON bodies in and out, the session ticket
// in the Authorization header. Failures answer with an HTTP status and {"error": {"code", ...}}.
// Request bodies are size-limited, and each request is logged in one line without tickets or
// bodies.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/service/backend_service.h"

namespace httplib {
class Server;
}

namespace handhold::backend {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8787;  // 0 picks a free port
  std::size_t maxBodyBytes = 16 * 1024;
  int threads = 64;  // enough blocked writers for the group commit to batch well
  std::chrono::seconds readTimeout{10};
};

class HttpServer {
 public:
  HttpServer(BackendService& service, HttpServerOptions options);
  ~HttpServer();

  // Binds the listening socket; returns the port, or -1 when it cannot bind.
  int Bind();
  // Serves on the bound socket until Stop(); false if it ended in error.
  bool Serve();
  // Stops accepting, lets requests in progress finish; safe from any thread. A Stop that comes
  // before Serve has started listening is missed: wait for IsRunning, or call it again.
  void Stop();
  bool IsRunning() const;

 private:
  void AddRoutes();
  // Serves one row of the endpoint table.
  template <typename Row>
  void Route();

  BackendService& service;
  HttpServerOptions options;
  std::unique_ptr<httplib::Server> server;
  int listenSocket = -1;
};

}  // namespace handhold::backend
