// BackendServerProcess: the real handhold-backend, started by a test on 127.0.0.1 (on a free port,
// or on one the test chose) with its own database, stopped with SIGTERM when the test ends; and
// RunBackendCommand, which runs one of its operator commands to the end and returns what it
// printed.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace handhold::testing {

class BackendServerProcess {
 public:
  // `port` 0: any free port. `extraArgs` go after the address and the database
  // (e.g. {"--clock-start", "2026-12-23T23:55:00Z"}).
  explicit BackendServerProcess(const std::filesystem::path& database, int port = 0,
                                const std::vector<std::string>& extraArgs = {});
  ~BackendServerProcess();
  BackendServerProcess(const BackendServerProcess&) = delete;
  BackendServerProcess& operator=(const BackendServerProcess&) = delete;

  // "http://127.0.0.1:PORT", or empty when the server did not start.
  const std::string& Url() const { return url_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  std::string url_;
};

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output only
};
CommandResult RunBackendCommand(const std::vector<std::string>& args);

// A port on 127.0.0.1 that nothing listens on (bound, read and closed again).
int ClosedLoopbackPort();

}  // namespace handhold::testing
