// The command line of handhold-backend: serving (the default), the operator commands that ban,
// unban or delete an account and switch the title's requests off and on, and the read-only board
// report.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend/protocol/date_time.h"
#include "backend/server/http_server.h"
#include "backend/server/request_log.h"
#include "backend/service/service_options.h"
#include "backend/verify/verifier_pool.h"

namespace handhold::backend {

// A small listener: a few scrapers, one thread each for the network and the page, scrapes logged
// at debug.
HttpServerOptions MetricsListenerOptions();

struct ServerCommand {
  enum class Kind {
    Serve,
    Help,
    Version,
    Ban,
    Unban,
    Delete,
    DisableRequests,
    EnableRequests,
    Board
  };
  Kind kind = Kind::Serve;
  std::string playerId;  // for Ban, Unban and Delete; Board's --player
  // Board: the statistic, the UTC day (empty: today) and how many rows from the top.
  std::string statistic;
  std::string day;
  int top = 10;
  std::string configFile;      // --config, read before the options
  bool databaseGiven = false;  // by --db or the file; otherwise the default place
  std::string logLevel = "info";
  LogFormat logFormat = LogFormat::Text;
  // The instant the service's clock starts at (--clock-start); the system clock when empty.
  std::optional<TimePoint> clockStart;
  ServiceOptions service;
  HttpServerOptions http;
  // --metrics-listen: the metrics page's own address, off unless given.
  bool metricsEnabled = false;
  HttpServerOptions metricsHttp = MetricsListenerOptions();
  // The climb checkers; no executable: scores are ranked as they are sent. A queue of 0 is four
  // replays per worker.
  VerifierPoolOptions verifier{
      .executable = "", .workers = VerifierPool::DefaultWorkers(), .queue = 0};
};

// The parsed command, or the message for a malformed one (the caller exits with 2). Settings come
// from the --config file first, then the options; a database named by neither is put in the
// default place (DefaultDatabasePath).
std::variant<ServerCommand, std::string> ParseServerCommandLine(
    const std::vector<std::string>& args);

std::string ServerUsage();

}  // namespace handhold::backend
