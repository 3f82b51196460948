// The backend over HTTP: one POST endpoint per row of the endpoint table, JSON bodies in and out,
// the session ticket in the Authorization header. Failures answer with an HTTP status and
// {"error": {"code", ...}}. Each request is logged in one line without tickets or bodies.
//
// Event-driven (Boost.Beast on Asio): a few network threads hold every connection, so idle
// kept-alive clients and slow senders cost memory, not threads. Every request has deadlines for
// its header and its body, bodies are held to a size limit however they are framed, pipelined
// requests are answered in order, and connections past the cap are refused with a 503. The
// service's work runs on a pool of worker threads, where a write may wait for its commit.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "backend/server/http_handler.h"
#include "backend/service/backend_service.h"

namespace handhold::backend {

class ServerMetrics;

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  int port = 8787;  // 0 picks a free port
  // A score carries its climb's replay: up to 256 KiB, a third more as base64.
  std::size_t maxBodyBytes = 384 * 1024;
  std::size_t maxHeaderBytes = 8 * 1024;
  int threads = 64;        // workers for what may wait: old boards, ghosts, replays, files
  int networkThreads = 2;  // threads that read and write the connections
  int maxConnections = 20000;
  // From a request's first byte to the end of its header, and from there to the end of its body.
  std::chrono::milliseconds headerTimeout{10000};
  std::chrono::milliseconds bodyTimeout{10000};
  // How long a kept-alive connection may wait for its next request, and an answer to be taken.
  std::chrono::milliseconds idleTimeout{120000};
  std::chrono::milliseconds writeTimeout{10000};
  // Origins of web pages that may call the API from a browser (as CorsPolicy::NormalisedOrigin
  // writes them); none by default.
  std::vector<std::string> corsOrigins;
  // A built web folder served beside the API (paths outside /v1/); none by default.
  std::string webRoot;
  bool logRequestsAtDebug = false;  // the metrics listener's scrapes would crowd the log
};

class HttpServer {
 public:
  // Serves the backend's API; counts every answer in `metrics` when given (it must outlive the
  // server).
  HttpServer(BackendService& service, HttpServerOptions options, ServerMetrics* metrics = nullptr);
  // Serves whatever `handler` answers (the metrics page); it must outlive the server.
  HttpServer(const HttpHandler& handler, HttpServerOptions options);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the listening socket; returns the port, or -1 when it cannot bind (the reason is in
  // BindError()). The port is never shared with another process.
  int Bind();
  const std::string& BindError() const;
  // Serves on the bound socket until Stop(); false if it ended in error.
  bool Serve();
  // Stops accepting, lets requests in progress finish; safe from any thread, before or during
  // Serve.
  void Stop();
  bool IsRunning() const;

  // Connections open right now.
  int ConnectionCount() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace handhold::backend
