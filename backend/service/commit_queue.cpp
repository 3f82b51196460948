#include "backend/service/commit_queue.h"

#include <spdlog/spdlog.h>

#include "backend/storage/storage.h"

namespace handhold::backend {

namespace {

// The second sync starts while the first still waits for the disk, so the batches committed
// meanwhile need not wait for it to end.
constexpr int kSyncThreads = 2;

}  // namespace

BackendFailure StorageFailure(const StorageError& error) {
  if (error.IsBusy()) {
    return Failure(ErrorCode::ConcurrentEditError,
                   "The database is busy with another writer; try again.");
  }
  spdlog::error("backend storage failed: {}", error.what());
  return Failure(ErrorCode::DownstreamServiceUnavailable, "The backend's storage failed.");
}

CommitQueue::CommitQueue(Storage& storage, std::shared_mutex& stateLock, int maxPending,
                         int maxBatch, Sync sync)
    : storage(storage),
      stateLock(stateLock),
      maxPending(static_cast<std::size_t>(std::max(1, maxPending))),
      maxBatch(static_cast<std::size_t>(std::max(1, maxBatch))),
      sync(std::move(sync)),
      writer([this] { WriterLoop(); }) {
  for (int i = 0; i < kSyncThreads; ++i) syncers.emplace_back([this] { SyncLoop(); });
}

CommitQueue::~CommitQueue() {
  Stop();
}

void CommitQueue::Submit(Prepare prepare, Apply apply, Done done) {
  std::optional<BackendFailure> refused;
  {
    std::lock_guard lock(mutex);
    if (stopping) {
      refused = Failure(ErrorCode::ServiceUnavailable, "The backend is stopping.");
    } else if (diskFailure) {
      refused = diskFailure;
    } else if (pending.size() >= maxPending) {
      refused = Failure(ErrorCode::Overloaded, "The backend is overloaded; try again shortly.");
    } else {
      pending.push_back(Job{std::move(prepare), std::move(apply), std::move(done), std::nullopt});
      depth.store(pending.size(), std::memory_order_relaxed);
    }
  }
  if (refused) return done(std::move(refused));
  writerWake.notify_one();
}

std::optional<BackendFailure> CommitQueue::Run(Prepare prepare, Apply apply) {
  std::promise<std::optional<BackendFailure>> outcome;
  std::future<std::optional<BackendFailure>> done = outcome.get_future();
  Submit(std::move(prepare), std::move(apply), [&outcome](std::optional<BackendFailure> failure) {
    outcome.set_value(std::move(failure));
  });
  return done.get();
}

void CommitQueue::Stop() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  writerWake.notify_one();
  if (writer.joinable()) writer.join();
  for (std::thread& syncer : syncers) {
    if (syncer.joinable()) syncer.join();
  }
}

void CommitQueue::WriterLoop() {
  std::unique_lock lock(mutex);
  for (;;) {
    writerWake.wait(lock, [&] { return stopping || !pending.empty(); });
    if (pending.empty()) break;  // stopping, and everything queued is committed
    std::vector<Job> batch;
    while (!pending.empty() && batch.size() < maxBatch) {
      batch.push_back(std::move(pending.front()));
      pending.pop_front();
    }
    depth.store(pending.size(), std::memory_order_relaxed);
    const std::optional<BackendFailure> failure = diskFailure;
    lock.unlock();
    if (failure) {
      // Nothing written now could be acknowledged.
      for (Job& job : batch) job.failure = failure;
    } else {
      batchSizes.Observe(static_cast<double>(batch.size()));
      CommitBatch(batch);
    }
    lock.lock();
    unsynced.push_back(Committed{std::move(batch), ++committedBatches});
    syncWake.notify_one();
  }
  writerEnded = true;
  syncWake.notify_all();
}

void CommitQueue::SyncLoop() {
  std::unique_lock lock(mutex);
  for (;;) {
    syncWake.wait(lock, [&] {
      return (committedBatches > syncStarted && !diskFailure) ||
             (diskFailure && !unsynced.empty() && !finishing) || (writerEnded && unsynced.empty());
    });
    if (diskFailure || committedBatches == syncStarted) {
      if (writerEnded && unsynced.empty()) return;
      FinishDurable(lock);  // fails what no sync can make durable any more
      continue;
    }
    const std::uint64_t covered = committedBatches;
    syncStarted = covered;
    lock.unlock();
    std::optional<BackendFailure> failure;
    try {
      sync();
    } catch (const StorageError& error) {
      // What the disk kept is unknown from here on: no later write may be acknowledged.
      spdlog::critical("backend could not make its writes durable, refusing writes: {}",
                       error.what());
      failure = Failure(ErrorCode::DownstreamServiceUnavailable, "The backend's storage failed.");
    }
    lock.lock();
    if (failure) {
      if (!diskFailure) diskFailure = std::move(failure);
    } else {
      // A sync that began later may have ended first; it covered this one's batches too.
      syncedBatches = std::max(syncedBatches, covered);
    }
    FinishDurable(lock);
    // Another thread may be needed: the writer committed more, or this was the last batch.
    syncWake.notify_all();
  }
}

void CommitQueue::FinishDurable(std::unique_lock<std::mutex>& lock) {
  if (finishing) return;  // the thread at it picks these up before it stops
  finishing = true;
  while (!unsynced.empty() && (unsynced.front().number <= syncedBatches || diskFailure)) {
    Committed batch = std::move(unsynced.front());
    unsynced.pop_front();
    std::optional<BackendFailure> lost;
    if (batch.number > syncedBatches) lost = diskFailure;
    lock.unlock();
    Finish(batch.jobs, lost);
    lock.lock();
  }
  finishing = false;
}

void CommitQueue::CommitBatch(std::vector<Job>& batch) {
  auto failAll = [&](const BackendFailure& failure) {
    for (Job& job : batch) {
      if (!job.failure) job.failure = failure;
    }
  };
  try {
    storage.Begin();
  } catch (const StorageError& error) {
    failAll(StorageFailure(error));
    return;
  }
  try {
    for (Job& job : batch) job.failure = job.prepare(storage);
    storage.Commit();
  } catch (const StorageError& error) {
    try {
      storage.Rollback();
    } catch (const StorageError&) {
      // SQLite may already have rolled back on an I/O error; nothing is left to undo.
    }
    for (Job& job : batch) job.failure = StorageFailure(error);
  }
}

void CommitQueue::Finish(std::vector<Job>& batch, const std::optional<BackendFailure>& lost) {
  if (lost) {
    for (Job& job : batch) {
      if (!job.failure) job.failure = lost;
    }
  } else {
    std::unique_lock lock(stateLock);
    for (Job& job : batch) {
      if (job.failure || !job.apply) continue;
      try {
        job.apply();
      } catch (const StorageError& error) {
        // The write is durable; only a board that had to be loaded failed. It reloads on next use.
        spdlog::error("backend could not update a board after a commit: {}", error.what());
      }
    }
  }
  for (Job& job : batch) {
    try {
      job.done(std::move(job.failure));
    } catch (const std::exception& error) {
      // Only a failure to hand the outcome on (out of memory) gets here; the write stands.
      spdlog::error("backend could not report a commit: {}", error.what());
    }
  }
}

}  // namespace handhold::backend
