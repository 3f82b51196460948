// handhold-backend: serves the game backend over HTTP, or runs an operator command.
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <systemd/sd-daemon.h>

#include "backend/server/board_report.h"
#include "backend/server/command_line.h"
#include "backend/server/database_location.h"
#include "backend/server/database_lock.h"
#include "backend/server/http_server.h"
#include "backend/server/metrics_page.h"
#include "backend/server/operator_command.h"
#include "backend/server/request_log.h"
#include "backend/server/server_metrics.h"
#include "backend/service/backend_service.h"
#include "backend/service/clock.h"
#include "build_info/build_version.h"

using namespace handhold::backend;

namespace {

// Every connection is a descriptor: take as many as the system allows, and say so when that is
// fewer than the connection cap.
void RaiseOpenFileLimit(int maxConnections) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlim_t wanted = static_cast<rlim_t>(maxConnections) + 64;
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
    spdlog::warn(
        "only {} open files are allowed; --max-connections {} needs about {} (raise the "
        "limit, or lower the cap)",
        limit.rlim_cur, maxConnections, wanted);
  }
}

// The pool of climb checkers the settings ask for, or none (logged: scores are then ranked as
// sent); a verifier that cannot be run is a problem the server does not start with.
std::shared_ptr<ReplayVerifier> StartVerifiers(VerifierPoolOptions options, std::string& problem) {
  if (options.executable.empty()) {
    spdlog::warn(
        "no verifier: scores are ranked as sent, without their replays being checked; "
        "set verifier to handhold-verify");
    return nullptr;
  }
  const std::optional<std::string> version = VerifierPool::VersionOf(options.executable);
  if (!version) {
    problem = "the verifier " + options.executable + " cannot be run; check the verifier setting";
    return nullptr;
  }
  if (options.queue <= 0) options.queue = 4 * options.workers;
  spdlog::info("{} verifiers ({}), {} climbs may wait", options.workers, *version, options.queue);
  return std::make_shared<VerifierPool>(std::move(options));
}

int Serve(const ServerCommand& command) {
  // Block the stop signals in every thread; one thread waits for them and stops the server, so
  // requests in progress are answered and queued writes committed before exit.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  RaiseOpenFileLimit(command.http.maxConnections);
  if (!command.http.webRoot.empty()) {
    std::error_code error;
    if (!std::filesystem::is_directory(command.http.webRoot, error)) {
      std::fprintf(stderr,
                   "handhold-backend: --web-root %s is not a folder (build it with "
                   "scripts/build-web, or leave the setting out)\n",
                   command.http.webRoot.c_str());
      return 1;
    }
  }
  std::string lockError;
  const std::unique_ptr<DatabaseLock> lock =
      DatabaseLock::Acquire(command.service.databasePath, lockError);
  if (!lock) {
    std::fprintf(stderr, "handhold-backend: %s\n", lockError.c_str());
    return 1;
  }
  std::shared_ptr<const Clock> clock;
  if (command.clockStart) {
    clock = std::make_shared<OffsetClock>(*command.clockStart);
  } else {
    clock = std::make_shared<SystemClock>();
  }
  ServiceOptions serviceOptions = command.service;
  std::string verifierProblem;
  serviceOptions.verifier = StartVerifiers(command.verifier, verifierProblem);
  if (!verifierProblem.empty()) {
    std::fprintf(stderr, "handhold-backend: %s\n", verifierProblem.c_str());
    return 1;
  }
  auto opened = BackendService::Open(serviceOptions, clock);
  if (!opened.Ok()) {
    std::fprintf(stderr, "handhold-backend: %s\n", opened.Error().message.c_str());
    return 1;
  }
  std::unique_ptr<BackendService> service = std::move(opened.Value());
  ServerMetrics metrics;
  HttpServer server(*service, command.http, command.metricsEnabled ? &metrics : nullptr);
  const int port = server.Bind();
  if (port < 0) {
    std::fprintf(stderr, "handhold-backend: cannot listen on %s:%d: %s\n",
                 command.http.host.c_str(), command.http.port, server.BindError().c_str());
    return 1;
  }
  // The metrics page has an address of its own, so it is never exposed where the players are.
  MetricsPage page(*service, metrics, [&server] { return server.ConnectionCount(); });
  std::unique_ptr<HttpServer> metricsServer;
  std::thread metricsThread;
  if (command.metricsEnabled) {
    metricsServer = std::make_unique<HttpServer>(page, command.metricsHttp);
    const int metricsPort = metricsServer->Bind();
    if (metricsPort < 0) {
      std::fprintf(stderr, "handhold-backend: cannot listen for metrics on %s:%d: %s\n",
                   command.metricsHttp.host.c_str(), command.metricsHttp.port,
                   metricsServer->BindError().c_str());
      return 1;
    }
    PrintAnnouncement(
        fmt::format("handhold-backend metrics on {}:{}", command.metricsHttp.host, metricsPort));
    metricsThread = std::thread([&] { metricsServer->Serve(); });
  }
  PrintAnnouncement(fmt::format("handhold-backend listening on {}:{}", command.http.host, port));
  // Type=notify: systemd counts the service as started only now (a no-op outside systemd).
  sd_notifyf(0, "READY=1\nSTATUS=listening on %s:%d", command.http.host.c_str(), port);
  spdlog::info("handhold-backend listening on {}:{} with database {}", command.http.host, port,
               command.service.databasePath);

  std::atomic<bool> served{false};
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    if (served) return;
    spdlog::info("handhold-backend stopping on signal {}", signal);
    sd_notify(0, "STOPPING=1");
    // A signal that lands before the listener runs would be missed by one Stop.
    while (!served) {
      server.Stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const bool clean = server.Serve();
  served = true;
  if (metricsServer) {
    metricsServer->Stop();
    metricsThread.join();
  }
  service->Shutdown();
  // Serve can also end on a socket error; wake the stopper so it can be joined.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  spdlog::info("handhold-backend stopped");
  return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = ParseServerCommandLine(args);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "handhold-backend: %s\n\n%s", error->c_str(), ServerUsage().c_str());
    return 2;
  }
  const ServerCommand& command = std::get<ServerCommand>(parsed);
  spdlog::set_level(spdlog::level::from_str(command.logLevel));
  InstallLogFormat(command.logFormat);
  const bool opensDatabase =
      command.kind != ServerCommand::Kind::Help && command.kind != ServerCommand::Kind::Version;
  if (opensDatabase) {
    if (std::string problem = CheckDatabaseLocation(command); !problem.empty()) {
      std::fprintf(stderr, "handhold-backend: %s\n", problem.c_str());
      return 1;
    }
  }
  switch (command.kind) {
    case ServerCommand::Kind::Help:
      std::fputs(ServerUsage().c_str(), stdout);
      return 0;
    case ServerCommand::Kind::Version:
      std::printf("handhold-backend %s\n", handhold::BuildVersion());
      if (command.verifier.executable.empty()) {
        std::printf("verifier: none (scores are ranked as sent)\n");
      } else {
        const auto version = VerifierPool::VersionOf(command.verifier.executable);
        std::printf("verifier: %s (%s)\n", command.verifier.executable.c_str(),
                    version ? version->c_str() : "cannot be run");
      }
      return 0;
    case ServerCommand::Kind::Serve:
      return Serve(command);
    case ServerCommand::Kind::Board:
      return PrintBoard(command);
    default:
      return RunOperatorCommand(command);
  }
}
