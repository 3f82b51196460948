/*
 * Accepts connections on the first network context and deals them to the network contexts in turn,
 * each run by one thread. An HttpSession then drives its connection on that thread, and work that
 * may wait goes to the worker pool. The shared state holds the options, handler, workers, metrics,
 * CORS policy, stop flag and connection count. Bind must succeed before Serve, which blocks until
 * Stop has closed the acceptor and the open connections have finished.
 */
#include "backend/server/http_server.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/json_codec.h"
#include "backend/server/http_router.h"
#include "backend/server/http_session.h"

namespace handhold::backend {

namespace net = boost::asio;
using net::ip::tcp;

class HttpServer::Impl {
 public:
  Impl(std::unique_ptr<HttpHandler> owned, const HttpHandler& handler, HttpServerOptions options,
       ServerMetrics* metrics)
      : ownedHandler(std::move(owned)),
        contexts(MakeContexts(std::max(1, options.networkThreads))),
        io(*contexts.front()),
        workers(static_cast<std::size_t>(std::max(1, options.threads))),
        shared{options, handler, workers, metrics, CorsPolicy(options.corsOrigins)},
        acceptor(io),
        retryTimer(io) {}

  // Stop closes the pool to nothing: work already queued still runs, and join waits for it while
  // the handler and shared state are alive.
  ~Impl() {
    Stop();
    workers.join();
  }

  int Bind() {
    boost::system::error_code error;
    const tcp::endpoint endpoint(net::ip::make_address(shared.options.host, error),
                                 static_cast<unsigned short>(shared.options.port));
    if (error) {
      bindError = fmt::format("\"{}\" is not an address", shared.options.host);
      return -1;
    }
    acceptor.open(endpoint.protocol(), error);
    // Rebinding over connections in TIME_WAIT is fine; sharing the port with a live server is
    // not, so there is no SO_REUSEPORT and a second server fails here.
    if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
    // Each step runs only if the one before it succeeded, so error keeps the first failure.
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
    if (error) {
      bindError = error == net::error::address_in_use
                      ? "the address is in use (is another server running on it?)"
                      : error.message();
      boost::system::error_code ignored;
      acceptor.close(ignored);
      return -1;
    }
    // Asks the socket instead of the options, because with port 0 the system has chosen the port.
    return acceptor.local_endpoint().port();
  }

  bool Serve() {
    if (!acceptor.is_open()) return false;
    // Started before io.run(), which would return at once if it had nothing to wait for.
    Accept();
    running = true;
    std::vector<std::thread> more;
    for (std::size_t i = 1; i < contexts.size(); ++i) {
      more.emplace_back([this, i] { contexts[i]->run(); });
    }
    // The calling thread serves the first context, so networkThreads = 2 starts one extra thread.
    // The run returns when the context has no work left.
    io.run();
    for (std::thread& thread : more) thread.join();
    running = false;
    return true;
  }

  void Stop() {
    // The first call does the work; later ones, including the destructor's, return here.
    if (shared.stopping.exchange(true)) return;
    // Posted because the acceptor and the timer belong to the first context's thread, while Stop
    // may be called from another. Before Serve the task stays queued and runs once io.run()
    // starts.
    net::post(io, [this] {
      boost::system::error_code ignored;
      acceptor.close(ignored);
      retryTimer.cancel();
      // The other network threads end once their connections have.
      for (auto& guard : keepRunning) guard.reset();
      // Collected first: the last reference to a session may drop here, and its destructor takes
      // the registry's lock.
      std::vector<std::shared_ptr<HttpSession>> open;
      {
        std::lock_guard lock(sessionsMutex);
        for (auto& [raw, weak] : sessions) {
          // A failed lock means that the session is already being destroyed and needs no stop.
          if (auto session = weak.lock()) open.push_back(std::move(session));
        }
      }
      for (auto& session : open) {
        // Sent to the session's own thread, since its phase is read and changed there without a
        // lock. The captured pointer keeps it alive until then.
        net::post(session->Executor(), [session] { session->StopWhenIdle(); });
      }
    });
  }

  // Called from the session's destructor, so the pointer serves as a key and is not followed.
  void Forget(HttpSession* session) {
    std::lock_guard lock(sessionsMutex);
    sessions.erase(session);
  }

  // One single-threaded context per network thread: a connection lives on one of them, so its
  // handlers never race and need no strand or lock.
  static std::vector<std::unique_ptr<net::io_context>> MakeContexts(int count) {
    std::vector<std::unique_ptr<net::io_context>> made;
    // The hint of 1 tells Asio that one thread will run the context.
    for (int i = 0; i < count; ++i) made.push_back(std::make_unique<net::io_context>(1));
    return made;
  }

  std::unique_ptr<HttpHandler> ownedHandler;
  std::vector<std::unique_ptr<net::io_context>> contexts;
  net::io_context& io;  // the first context, which also accepts
  // A context without work makes run() return at once, so these guards keep the extra threads
  // alive before their first connection. The first context has none: its pending accept or retry
  // timer keeps it running.
  std::vector<std::optional<net::executor_work_guard<net::io_context::executor_type>>> keepRunning =
      [this] {
        std::vector<std::optional<net::executor_work_guard<net::io_context::executor_type>>> guards;
        for (std::size_t i = 1; i < contexts.size(); ++i) {
          guards.emplace_back(net::make_work_guard(*contexts[i]));
        }
        return guards;
      }();
  std::size_t nextContext = 0;
  net::thread_pool workers;
  HttpServerShared shared;
  tcp::acceptor acceptor;
  net::steady_timer retryTimer;
  std::atomic<bool> running{false};
  std::string bindError;
  std::mutex sessionsMutex;
  // Weak, so the registry does not keep a finished session open; sessions live through the
  // handlers of their pending operations.
  std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions;

 private:
  // One accept is pending at a time, and the handler starts the next one when it is done. After an
  // error the timer does that instead.
  void Accept() {
    acceptor.async_accept(io, [this](boost::system::error_code error, tcp::socket accepted) {
      if (error == net::error::operation_aborted || shared.stopping) return;
      if (error) {
        // Out of descriptors, most likely: wait a moment rather than spin on the error.
        spdlog::warn("cannot accept a connection: {}; retrying", error.message());
        retryTimer.expires_after(std::chrono::milliseconds(50));
        retryTimer.async_wait([this](boost::system::error_code waited) {
          if (!waited) Accept();
        });
        return;
      }
      // The count goes up in the session's constructor and down in its destructor, so a connection
      // holds its place until its session is gone.
      if (shared.connections.load() >= shared.options.maxConnections) {
        RefuseOverCap(std::move(accepted));
      } else {
        boost::system::error_code ignored;
        // Small JSON answers must not wait for delayed acknowledgements.
        accepted.set_option(tcp::no_delay(true), ignored);
        // Connections are dealt to the network threads in turn.
        net::io_context& home = *contexts[nextContext++ % contexts.size()];
        // The socket was accepted on the first context. Its descriptor is released and assigned to
        // a new socket on the chosen context, so later events arrive on that thread. With two
        // contexts, connections go to 0, 1, 0, 1. The protocol is read first, while the old socket
        // still owns the descriptor.
        const auto protocol = accepted.local_endpoint(ignored).protocol();
        tcp::socket socket(home);
        socket.assign(protocol, accepted.release(ignored), ignored);
        auto session = std::make_shared<HttpSession>(std::move(socket), shared,
                                                     [this](HttpSession* s) { Forget(s); });
        {
          std::lock_guard lock(sessionsMutex);
          // Registered before Start is posted, so a session that is already running can be found
          // by Stop.
          sessions.emplace(session.get(), session);
        }
        // Start must run on the connection's thread, not on this accepting one.
        net::post(home, [session] { session->Start(); });
      }
      Accept();
    });
  }

  // A clean refusal past the connection cap: a 503 the client can read, then the close.
  void RefuseOverCap(tcp::socket socket) {
    // Built once and reused, so refusing stays cheap when many connections arrive.
    static const std::string kRefusal = [] {
      const std::string body =
          ToJson(Failure(ErrorCode::Overloaded,
                         "The server holds as many connections as it may; try again shortly."))
              .dump();
      return fmt::format(
          "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
          "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
          body.size(), body);
    }();
    boost::system::error_code ignored;
    // Non-blocking with a single write, because this runs on the accepting thread and a slow
    // client must not hold it up.
    socket.non_blocking(true, ignored);
    socket.write_some(net::buffer(kRefusal), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    spdlog::warn("refused a connection: {} are open, the cap", shared.options.maxConnections);
  }
};

HttpServer::HttpServer(BackendService& service, HttpServerOptions options, ServerMetrics* metrics) {
  auto router = std::make_unique<HttpRouter>(service, options.webRoot);
  // Taken before the move. The router stays at the same address when its unique_ptr changes hands,
  // so the reference remains valid inside Impl.
  const HttpHandler& handler = *router;
  impl = std::make_unique<Impl>(std::move(router), handler, std::move(options), metrics);
}

HttpServer::HttpServer(const HttpHandler& handler, HttpServerOptions options)
    : impl(std::make_unique<Impl>(nullptr, handler, std::move(options), nullptr)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Bind() {
  return impl->Bind();
}

const std::string& HttpServer::BindError() const {
  return impl->bindError;
}

bool HttpServer::Serve() {
  return impl->Serve();
}

void HttpServer::Stop() {
  impl->Stop();
}

bool HttpServer::IsRunning() const {
  return impl->running;
}

int HttpServer::ConnectionCount() const {
  return impl->shared.connections.load();
}

}  // namespace handhold::backend
