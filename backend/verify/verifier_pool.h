// VerifierPool: the server's ReplayVerifier, a pool of handhold-verify processes. The game's
// class-wide state allows one simulation per process, so each worker thread of the pool owns one
// verifier process and hands it one replay at a time over its standard input (a line of JSON
// each way, src/verifier/verifier_protocol.h). A replay waits in a bounded queue for a free
// worker; when the queue is full it is refused at once as Busy (the client is told to try again
// later) instead of stalling a request thread. A verifier that crashes, answers nonsense or runs
// past the timeout is killed and started again, and that replay's verdict is Failed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/service/replay_verifier.h"

namespace handhold::backend {

struct VerifierPoolOptions {
  std::string executable;  // handhold-verify
  int workers = 1;         // processes, each checking one replay at a time
  int queue = 4;           // replays waiting for a worker, at most
  std::chrono::milliseconds timeout = std::chrono::seconds(30);  // per replay
};

class VerifierPool : public ReplayVerifier {
 public:
  explicit VerifierPool(VerifierPoolOptions options);
  ~VerifierPool() override;
  VerifierPool(const VerifierPool&) = delete;
  VerifierPool& operator=(const VerifierPool&) = delete;

  ReplayCheck Check(const ReplayClaim& claim) override;
  // Replays waiting for a worker now.
  int Waiting();

  // The default worker count: one per core.
  static int DefaultWorkers();
  // The first line `executable --version` prints, or empty when it cannot be run.
  static std::optional<std::string> VersionOf(const std::string& executable);

 private:
  struct Job {
    std::string line;
    std::promise<ReplayCheck> answer;
  };
  class Worker;

  void Work(Worker& worker);

  const VerifierPoolOptions options;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job*> waiting;
  bool stopping = false;
  std::vector<std::unique_ptr<Worker>> workers;
  std::vector<std::thread> threads;
};

}  // namespace handhold::backend
