#include "backend/service/commit_queue.h"

#include <spdlog/spdlog.h>

#include "backend/storage/storage.h"

namespace handhold::backend {

BackendFailure StorageFailure(const StorageError& error) {
  if (error.IsBusy()) {
    return Failure(ErrorCode::ConcurrentEditError,
                   "The database is busy with another writer; try again.");
  }
  spdlog::error("backend storage failed: {}", error.what());
  return Failure(ErrorCode::DownstreamServiceUnavailable, "The backend's storage failed.");
}

CommitQueue::CommitQueue(Storage& storage, std::shared_mutex& stateLock, int maxPending,
                         int maxBatch)
    : storage(storage),
      stateLock(stateLock),
      maxPending(static_cast<std::size_t>(std::max(1, maxPending))),
      maxBatch(static_cast<std::size_t>(std::max(1, maxBatch))),
      writer([this] { WriterLoop(); }) {}

CommitQueue::~CommitQueue() {
  Stop();
}

std::optional<BackendFailure> CommitQueue::Run(Prepare prepare, Apply apply) {
  Job job{std::move(prepare), std::move(apply), {}, std::nullopt};
  std::future<std::optional<BackendFailure>> done = job.done.get_future();
  {
    std::lock_guard lock(mutex);
    if (stopping) return Failure(ErrorCode::ServiceUnavailable, "The backend is stopping.");
    if (pending.size() >= maxPending) {
      return Failure(ErrorCode::Overloaded, "The backend is overloaded; try again shortly.");
    }
    pending.push_back(&job);
    depth.store(pending.size(), std::memory_order_relaxed);
  }
  wake.notify_one();
  return done.get();
}

void CommitQueue::Stop() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  if (writer.joinable()) writer.join();
}

void CommitQueue::WriterLoop() {
  std::deque<Job*> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return stopping || !pending.empty(); });
      if (pending.empty()) return;  // stopping and drained
      while (!pending.empty() && batch.size() < maxBatch) {
        batch.push_back(pending.front());
        pending.pop_front();
      }
      depth.store(pending.size(), std::memory_order_relaxed);
    }
    batchSizes.Observe(static_cast<double>(batch.size()));
    CommitBatch(batch);
    for (Job* job : batch) job->done.set_value(job->failure);
    batch.clear();
  }
}

void CommitQueue::CommitBatch(std::deque<Job*>& batch) {
  auto failAll = [&](const BackendFailure& failure) {
    for (Job* job : batch) {
      if (!job->failure) job->failure = failure;
    }
  };
  try {
    storage.Begin();
  } catch (const StorageError& error) {
    failAll(StorageFailure(error));
    return;
  }
  try {
    for (Job* job : batch) job->failure = job->prepare(storage);
    storage.Commit();
  } catch (const StorageError& error) {
    try {
      storage.Rollback();
    } catch (const StorageError&) {
      // SQLite may already have rolled back on an I/O error; nothing is left to undo.
    }
    for (Job* job : batch) job->failure = StorageFailure(error);
    return;
  }
  std::unique_lock lock(stateLock);
  for (Job* job : batch) {
    if (job->failure || !job->apply) continue;
    try {
      job->apply(storage);
    } catch (const StorageError& error) {
      // The write is durable; only a board that had to be loaded failed. It reloads on next use.
      spdlog::error("backend could not update a board after a commit: {}", error.what());
    }
  }
}

}  // namespace handhold::backend
