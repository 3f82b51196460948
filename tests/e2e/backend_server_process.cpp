/*
 * Runs the backend binary as a child process and reads its standard output through a pipe. One
 * helper starts the child and hands back its process id and the pipe's read end, which the caller
 * must wait for and close. The server class keeps both until its destructor, and has a URL only
 * once the child has printed its listening line. The one-shot command reads to the end of the
 * output, then collects the exit code.
 */
#include "e2e/backend_server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <string>

extern char** environ;

namespace handhold::testing {

namespace {

// Spawns the backend with its standard output on a pipe (standard error to /dev/null).
pid_t Spawn(const std::vector<std::string>& args, int& output) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> all = {HANDHOLD_BACKEND_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  // posix_spawn needs a null-terminated array. The pointers lead into the strings of `all`, which
  // must not change after this.
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, HANDHOLD_BACKEND_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
    pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held this write end, read() would never report end of file, even after the
  // child exits.
  close(fds[1]);
  output = fds[0];
  return pid;
}

}  // namespace

BackendServerProcess::BackendServerProcess(const std::filesystem::path& database, int port,
                                           const std::vector<std::string>& extraArgs) {
  std::vector<std::string> args = {"--listen", "127.0.0.1:" + std::to_string(port), "--db",
                                   database.string()};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  pid_ = Spawn(args, output_);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const std::regex listening("listening on 127\\.0\\.0\\.1:(\\d+)");
  while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{output_, POLLIN, 0};
    // Waits at most 100 ms at a time, so a silent server cannot hold the loop past its deadline.
    if (poll(&fd, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
    std::smatch match;
    if (std::regex_search(text, match, listening)) {
      // The port comes from the server's own line, so a request for port 0 still yields the real
      // one.
      url_ = "http://127.0.0.1:" + match[1].str();
      return;
    }
  }
}

BackendServerProcess::~BackendServerProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  if (output_ >= 0) close(output_);
}

CommandResult RunBackendCommand(const std::vector<std::string>& args) {
  CommandResult result;
  int output = -1;
  const pid_t pid = Spawn(args, output);
  char buffer[512];
  ssize_t got = 0;
  // Drains the pipe before waiting: a child blocked on a full pipe would never exit.
  while ((got = read(output, buffer, sizeof buffer)) > 0) {
    result.output.append(buffer, static_cast<size_t>(got));
  }
  close(output);
  int status = 0;
  // A child that failed to start or died from a signal leaves exitCode at -1.
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
  }
  return result;
}

int ClosedLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  close(fd);
  return port;
}

}  // namespace handhold::testing
