// One client connection of the HTTP server: waits (up to the idle deadline) for a request, reads
// its header and body each against its own deadline and size limit, hands the complete request
// to a worker and writes the answer, then waits for the next one. Requests sent back to back
// (pipelined) are read from the buffer in turn, so they are answered in order. Runs on its
// network thread's context (single-threaded); a worker's answer is posted back to it.
#pragma once

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/server/cors_policy.h"
#include "backend/server/http_handler.h"
#include "backend/server/http_server.h"
#include "backend/server/server_metrics.h"

namespace handhold::backend {

// What every connection shares: the limits, the handler, the workers and the open count.
struct HttpServerShared {
  HttpServerOptions options;
  const HttpHandler& handler;
  boost::asio::thread_pool& workers;
  ServerMetrics* metrics = nullptr;  // counts each answer when set
  CorsPolicy cors;
  std::atomic<int> connections{0};
  std::atomic<bool> stopping{false};
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  // `forget` runs when the session ends, so the server stops tracking it.
  HttpSession(boost::asio::ip::tcp::socket socket, HttpServerShared& shared,
              std::function<void(HttpSession*)> forget);
  ~HttpSession();

  void Start();
  boost::asio::any_io_executor Executor() { return stream.get_executor(); }
  // Closes the connection once the request in progress (if any) is answered; call on its thread.
  void StopWhenIdle();

 private:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  void WaitForRequest();
  void ReadHeader();
  void OnHeader(boost::beast::error_code error);
  void ReadBody();
  void OnBody(boost::beast::error_code error);
  void Dispatch(Request request);
  // Starts work that answers later (on a worker when it may wait); the answer comes back here.
  void Start(HttpWork work, std::shared_ptr<Request> held, bool keepAlive);
  void Write(HttpAnswer answer, bool keepAlive, std::string method, std::string target,
             std::chrono::steady_clock::time_point started);
  // The answer's header fields on any kind of response.
  template <typename Message>
  void SetHeader(Message& message, const HttpAnswer& answer, bool keepAlive) const;
  template <typename Body>
  void Send(std::shared_ptr<boost::beast::http::response<Body>> message, bool keepAlive);
  // Answers a request that could not be read, then closes.
  void Refuse(int status, const std::string& message);
  void Drain();
  void Close();

  enum class Phase { Idle, Header, Body, Working, Writing };

  boost::beast::tcp_stream stream;
  HttpServerShared& shared;
  std::function<void(HttpSession*)> forget;
  std::string clientAddress;
  boost::beast::flat_buffer buffer;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
  std::shared_ptr<void> response;  // held while it is written, whatever its body
  std::chrono::steady_clock::time_point requestStarted;
  std::string requestId;      // of the request being answered
  std::string requestOrigin;  // its Origin header
  Phase phase = Phase::Idle;
  int drainedReads = 0;
  bool closed = false;
};

}  // namespace handhold::backend
