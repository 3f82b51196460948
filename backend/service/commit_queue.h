// Group commit: writes from many requests wait here and one writer thread commits them together in
// one transaction, so throughput is not bounded by one fsync per write. A write is acknowledged
// only once its transaction is on disk; its in-memory effect is applied then, under the service's
// exclusive lock, so readers never see an unacknowledged value.
//
// Commits and syncs are pipelined: the writer commits a batch into the WAL without waiting for the
// disk and goes on with the next, while two sync threads make the WAL durable, the second starting
// while the first still waits for the disk; each sync covers every batch committed before it
// began. The thread whose sync completes applies and answers the batches it made durable, in
// commit order. A write may be waited for (Run), or told once it is done (Submit), so a server
// need not hold a thread per write in flight.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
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
  // Runs once the commit is durable, with the state lock held exclusively; not on the writer
  // thread, so it must not use the writer's storage.
  using Apply = std::function<void()>;
  // Told the outcome: nothing for a committed write, else why it was refused or failed.
  using Done = std::function<void(std::optional<BackendFailure>)>;
  // Makes every transaction committed so far durable (the storage commits without syncing);
  // throws StorageError when the disk fails.
  using Sync = std::function<void()>;

  CommitQueue(Storage& storage, std::shared_mutex& stateLock, int maxPending, int maxBatch,
              Sync sync);
  ~CommitQueue();

  // Queues a write; `done` runs on a sync thread once it is durable or refused, after the state
  // lock is released, so it must not wait. When the queue is full (Overloaded), stopping
  // (ServiceUnavailable) or its disk has failed, `done` runs at once on the calling thread.
  void Submit(Prepare prepare, Apply apply, Done done);
  // Submits a write and waits for its outcome.
  std::optional<BackendFailure> Run(Prepare prepare, Apply apply);
  // Commits and syncs what is queued, then ends the writer and sync threads.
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
  // A batch committed (or rolled back) and waiting for the sync that covers it.
  struct Committed {
    std::vector<Job> jobs;
    std::uint64_t number = 0;
  };

  void WriterLoop();
  void SyncLoop();
  void CommitBatch(std::vector<Job>& batch);
  // Finishes, in commit order, every batch the syncs have made durable (or lost), unless another
  // sync thread is at it; called and returns with the queue lock held.
  void FinishDurable(std::unique_lock<std::mutex>& lock);
  // Applies a durable batch and tells its writes, or fails them with `lost` when the sync that
  // should have covered them failed; without the queue lock.
  void Finish(std::vector<Job>& batch, const std::optional<BackendFailure>& lost);

  Storage& storage;
  std::shared_mutex& stateLock;
  const std::size_t maxPending;
  const std::size_t maxBatch;
  const Sync sync;
  std::mutex mutex;
  std::condition_variable writerWake;
  std::condition_variable syncWake;
  std::deque<Job> pending;
  std::deque<Committed> unsynced;  // in commit order
  std::uint64_t committedBatches = 0;
  std::uint64_t syncStarted = 0;              // the last batch a begun sync covers
  std::uint64_t syncedBatches = 0;            // every batch numbered up to this one is durable
  std::optional<BackendFailure> diskFailure;  // set for good by a failed sync
  bool finishing = false;                     // a sync thread is finishing batches
  bool stopping = false;
  bool writerEnded = false;
  std::atomic<std::size_t> depth{0};
  AtomicHistogram batchSizes{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
  std::thread writer;
  std::vector<std::thread> syncers;
};

// The code a storage failure is answered with: busy (another process holds the database) is a
// concurrent edit the client may retry; anything else means storage is failing.
BackendFailure StorageFailure(const class StorageError& error);

}  // namespace handhold::backend
