#include "engine/platform/url_opener.h"

#include <SDL_misc.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

extern char** environ;

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool IsExecutable(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Resolved before forking: between fork and exec the child may only make async-signal-safe
// calls, and execvp's own PATH search is not one.
std::optional<std::string> FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    if (IsExecutable(program)) return program;
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
    if (IsExecutable(candidate)) return candidate;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace

UrlOpener::UrlOpener(std::string program) : program_(std::move(program)) {}

bool UrlOpener::IsOpenable(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#') return false;
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) return false;
  }
  return true;
}

bool UrlOpener::Open(std::string_view url) const {
  if (!IsOpenable(url)) {
    spdlog::error("Refused to open \"{}\": only http:// and https:// addresses are opened", url);
    return false;
  }
  auto program = FindProgram(program_);
  if (!program) {
    spdlog::error("Cannot open {}: {} was not found; install xdg-utils", url, program_);
    return false;
  }
  std::string urlCopy(url);
  char* argv[] = {program->data(), urlCopy.data(), nullptr};

  // The grandchild reports a failed exec through this pipe; a successful exec closes it
  // (O_CLOEXEC), so the parent reads end-of-file.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    spdlog::error("Cannot open {}: pipe failed ({})", url, std::strerror(errno));
    return false;
  }
  pid_t child = fork();
  if (child < 0) {
    spdlog::error("Cannot open {}: fork failed ({})", url, std::strerror(errno));
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    // Fork twice so the browser launcher is adopted by init and never lingers as our zombie.
    setsid();
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    execve(argv[0], argv, environ);
    int err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int execError = 0;
  ssize_t n;
  while ((n = read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  bool childOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!childOk || n > 0) {
    spdlog::error("Cannot open {}: starting {} failed ({})", url, *program,
                  n > 0 ? std::strerror(execError) : "fork failed");
    return false;
  }
  return true;
}

bool OpenUrl(std::string_view url) {
#if !defined(__unix__) || defined(__ANDROID__)
  // Where there is no xdg-open, SDL knows the platform's own way to open a page.
  if (!UrlOpener::IsOpenable(url)) {
    spdlog::error("Refused to open \"{}\": only http:// and https:// addresses are opened", url);
    return false;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    spdlog::error("Cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
#else
  // SDL_OpenURL on these desktops forks and then calls unsetenv in the child, which can hang on a
  // lock another of our threads held at the fork while the game waits for it; and it cannot tell
  // whether xdg-open was found. UrlOpener resolves everything before forking and reports both.
  return UrlOpener().Open(url);
#endif
}

}  // namespace engine
