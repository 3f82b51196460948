/*
 * Turns a blocking Check call into one line of JSON to a verifier process and one line back. Check
 * queues a Job from its own stack and sleeps on its future; a pool thread in Work takes it, and
 * that thread's Worker writes the line, reads the answer against a deadline and has it parsed into
 * a ReplayCheck. `mutex` guards `waiting` and `stopping`, while a Worker's process, pipes and
 * buffer need no lock because one pool thread uses them.
 */
#include "backend/verify/verifier_pool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "backend/protocol/base64.h"

extern char** environ;

namespace handhold::backend {

namespace {

ReplayCheck Verdict(ReplayVerdict verdict, std::string message) {
  ReplayCheck check;
  check.verdict = verdict;
  check.message = std::move(message);
  return check;
}

// JSON escapes line breaks inside strings and dump() adds none here, so the final newline marks
// the end of the request.
std::string RequestLine(const ReplayClaim& claim) {
  const nlohmann::json request = {{"mode", claim.mode},
                                  {"day", claim.day},
                                  {"score", claim.score},
                                  {"replay", EncodeBase64(claim.replay)}};
  return request.dump() + "\n";
}

// The verifier starts with the signals a fresh process has, not the server's blocked and ignored
// ones.
struct SpawnAttributes {
  SpawnAttributes() {
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, and the pool's constructor ignores SIGPIPE, so
    // it has to be reset by name.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
  posix_spawnattr_t attributes;
};

// Starts the verifier with `flag` (none when empty), reading from `input` and writing to
// `output` (each left as the server's when -1). Returns 0 and sets `child`, or posix_spawn's
// error number.
int SpawnVerifier(const std::string& executable, const std::string& flag, int input, int output,
                  pid_t& child) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe ends are close-on-exec but the copies dup2 makes are not, so the child keeps the
  // pipes only as its standard streams.
  if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  std::string path = executable;
  std::string argument = flag;
  char* argv[] = {path.data(), flag.empty() ? nullptr : argument.data(), nullptr};
  const SpawnAttributes attributes;
  const int failed =
      ::posix_spawn(&child, path.c_str(), &actions, &attributes.attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed;
}

ReplayCheck ParseAnswer(const std::string& line) {
  const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
  if (answer.is_discarded() || !answer.is_object() || !answer.contains("verdict") ||
      !answer["verdict"].is_string()) {
    return Verdict(ReplayVerdict::Failed, "the verifier's answer cannot be read");
  }
  const std::optional<ReplayVerdict> verdict =
      ReplayVerdictNamed(answer["verdict"].get<std::string>());
  if (!verdict) return Verdict(ReplayVerdict::Failed, "the verifier gave an unknown verdict");
  ReplayCheck check;
  check.verdict = *verdict;
  // The fields after the verdict are optional: one that is absent or of the wrong type leaves
  // ReplayCheck's default.
  if (answer.contains("message") && answer["message"].is_string()) {
    check.message = answer["message"].get<std::string>();
  }
  if (answer.contains("score") && answer["score"].is_number_integer()) {
    check.replayedScore = answer["score"].get<std::int32_t>();
  }
  if (answer.contains("track") && answer["track"].is_string()) {
    check.track = DecodeBase64(answer["track"].get<std::string>()).value_or("");
  }
  return check;
}

}  // namespace

// One verifier process: started when first needed, started again after it failed.
class VerifierPool::Worker {
 public:
  Worker(const VerifierPoolOptions& options, int index) : options(options), index(index) {}
  ~Worker() { Stop(); }

  ReplayCheck Ask(const std::string& line) {
    if (pid <= 0 && !Start()) {
      return Verdict(ReplayVerdict::Failed, "the verifier " + options.executable + " cannot start");
    }
    if (!WriteAll(line)) return Broken("the verifier stopped reading");
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    if (!ReadLine(answer, deadline)) return Broken("the verifier gave no answer in time");
    return ParseAnswer(answer);
  }

  void Stop() {
    if (pid <= 0) return;
    ::close(toChild);
    ::close(fromChild);
    // Closing its input ends a verifier that is waiting; one that is busy is killed.
    int status = 0;
    // Waits up to 20 x 5 ms = 100 ms for the process to leave. If it is reaped here, the waitpid
    // below returns -1, not 0, so no signal goes to a pid that is no longer ours.
    for (int i = 0; i < 20 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) ::usleep(5'000);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    pid = -1;
    // Half an answer from the old process would otherwise become the start of the next one's first
    // line.
    buffer.clear();
  }

 private:
  bool Start() {
    int in[2];
    int out[2];
    // Close-on-exec keeps these ends out of verifiers that other workers start; a copy of the
    // write end there would hold this verifier's input open after Stop closes it.
    if (::pipe2(in, O_CLOEXEC) != 0) return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return false;
    }
    pid_t child = -1;
    const int failed = SpawnVerifier(options.executable, "", in[0], out[1], child);
    ::close(in[0]);
    ::close(out[1]);
    if (failed != 0) {
      ::close(in[1]);
      ::close(out[0]);
      spdlog::error("verifier {} cannot start {}: {}", index, options.executable,
                    std::strerror(failed));
      return false;
    }
    pid = child;
    toChild = in[1];
    fromChild = out[0];
    spdlog::debug("verifier {} started as process {}", index, pid);
    return true;
  }

  ReplayCheck Broken(const std::string& why) {
    spdlog::warn("verifier {} (process {}): {}; it is started again", index, pid, why);
    Stop();
    return Verdict(ReplayVerdict::Failed, why);
  }

  bool WriteAll(const std::string& line) {
    size_t done = 0;
    while (done < line.size()) {
      const ssize_t n = ::write(toChild, line.data() + done, line.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }

  // Looks in `buffer` before waiting and leaves there what follows the newline. False on the
  // deadline, end of file, a read error or an overlong answer.
  bool ReadLine(std::string& line, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      if (const size_t end = buffer.find('\n'); end != std::string::npos) {
        line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // Cut to whole milliseconds, so 0.6 ms left counts as expired. A negative timeout would make
      // poll wait without end.
      if (left.count() <= 0) return false;
      pollfd wait{fromChild, POLLIN, 0};
      const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return false;
      char chunk[65536];
      const ssize_t n = ::read(fromChild, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      buffer.append(chunk, static_cast<size_t>(n));
      // An answer carries a track of an hour at most: far below this.
      if (buffer.size() > (16u << 20)) return false;
    }
  }

  const VerifierPoolOptions& options;
  const int index;
  pid_t pid = -1;
  int toChild = -1;
  int fromChild = -1;
  std::string buffer;
};

VerifierPool::VerifierPool(VerifierPoolOptions options) : options(std::move(options)) {
  // A verifier that died leaves its pipe closed: writing to it must fail, not end the server.
  std::signal(SIGPIPE, SIG_IGN);
  const int count = std::max(1, this->options.workers);
  // The workers are all in place before the first thread starts, since the threads index this
  // vector while it must not grow. They get the member, not the parameter, because they keep a
  // reference to it.
  for (int i = 0; i < count; ++i) workers.push_back(std::make_unique<Worker>(this->options, i));
  for (int i = 0; i < count; ++i) threads.emplace_back([this, i] { Work(*workers[i]); });
}

VerifierPool::~VerifierPool() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  // A thread in the middle of a replay finishes it first. Jobs still queued are answered
  // afterwards, or their Check calls would wait on.
  for (std::thread& t : threads) t.join();
  for (Job* job : waiting) job->answer.set_value(Verdict(ReplayVerdict::Busy, "shutting down"));
}

int VerifierPool::DefaultWorkers() {
  // hardware_concurrency() may return 0 when the count is unknown; that becomes 1.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

ReplayCheck VerifierPool::Check(const ReplayClaim& claim) {
  // The queue holds a pointer to this local, which stays valid because the function waits for the
  // answer once the job is queued.
  Job job{RequestLine(claim), {}};
  std::future<ReplayCheck> answer = job.answer.get_future();
  {
    std::lock_guard lock(mutex);
    if (stopping) return Verdict(ReplayVerdict::Busy, "the server is stopping");
    // Counts only replays no worker has taken: with 2 workers and a queue of 4, six can be in
    // hand. A queue of 0 would refuse every replay, even with idle workers.
    if (static_cast<int>(waiting.size()) >= options.queue) {
      return Verdict(ReplayVerdict::Busy, "every verifier is busy and the queue is full");
    }
    waiting.push_back(&job);
  }
  wake.notify_one();
  return answer.get();
}

int VerifierPool::Waiting() {
  std::lock_guard lock(mutex);
  return static_cast<int>(waiting.size());
}

void VerifierPool::Work(Worker& worker) {
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !waiting.empty(); });
      if (stopping) return;
      job = waiting.front();
      waiting.pop_front();
    }
    // Runs without the lock, so other workers carry on. Once the value is set Check may return and
    // end the job's life, so nothing may touch it afterwards.
    job->answer.set_value(worker.Ask(job->line));
  }
}

std::optional<std::string> VerifierPool::VersionOf(const std::string& executable) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  pid_t child = -1;
  const int failed = SpawnVerifier(executable, "--version", -1, out[1], child);
  ::close(out[1]);
  if (failed != 0) {
    ::close(out[0]);
    return std::nullopt;
  }
  std::string text;
  char chunk[512];
  ssize_t n = 0;
  // End of file comes only because the parent's write end is closed above. The size is tested
  // before appending, so the text ends at 4095 + 512 = 4607 bytes at most.
  while ((n = ::read(out[0], chunk, sizeof chunk)) > 0 && text.size() < 4096) {
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A program that could not be executed may show only here, as exit status 127.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text.substr(0, text.find('\n'));
}

}  // namespace handhold::backend
