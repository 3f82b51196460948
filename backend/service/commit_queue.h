// Group commit: writes from many requests wait here and one writer thread commits them together in
// one durable transaction, so throughput is not bounded by one fsync per write. A write is
// acknowledged only after its transaction is on disk; its in-memory effect is applied after the
// commit, under the service's exclusive lock, so readers never see an unacknowledged value.
// A write may be waited for (Run), or told from the writer thread once it is done (Submit), so a
// server need not hold a thread per write in flight.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "backend/protocol/result.h"
#include "backend/service/atomic_histogram.h"

namespace handhold::backend {

class Storage;

class CommitQueue {
 public:
  // Runs inside the transaction; returns a failure for a refused write, which must not have
  // written anything. A StorageError thrown here rolls back the whole batch.
  using Prepare = std::function<std::optional<BackendFailure>(Storage&)>;
  // Runs after the commit, with the state lock held exclusively.
  using Apply = std::function<void(Storage&)>;
  // Told the outcome: nothing for a committed write, else why it was refused or failed.
  using Done = std::function<void(std::optional<BackendFailure>)>;

  CommitQueue(Storage& storage, std::shared_mutex& stateLock, int maxPending, int maxBatch);
  ~CommitQueue();

  // Queues a write; `done` runs on the writer thread once it is committed or refused, after the
  // state lock is released, so it must not wait. When the queue is full (Overloaded) or stopping
  // (ServiceUnavailable), `done` runs at once on the calling thread.
  void Submit(Prepare prepare, Apply apply, Done done);
  // Submits a write and waits for its outcome.
  std::optional<BackendFailure> Run(Prepare prepare, Apply apply);
  // Commits what is queued, then ends the writer thread.
  void Stop();

  // Writes waiting for the writer thread, and how many each commit took; read without a lock.
  std::size_t Depth() const { return depth.load(std::memory_order_relaxed); }
  const AtomicHistogram& BatchSizes() const { return batchSizes; }

 private:
  struct Job {
    Prepare prepare;
    Apply apply;
    Done done;
    std::optional<BackendFailure> failure;
  };

  void WriterLoop();
  void CommitBatch(std::vector<Job>& batch);

  Storage& storage;
  std::shared_mutex& stateLock;
  const std::size_t maxPending;
  const std::size_t maxBatch;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> pending;
  bool stopping = false;
  std::atomic<std::size_t> depth{0};
  AtomicHistogram batchSizes{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
  std::thread writer;
};

// The code a storage failure is answered with: busy (another process holds the database) is a
// concurrent edit the client may retry; anything else means storage is failing.
BackendFailure StorageFailure(const class StorageError& error);

}  // namespace handhold::backend
