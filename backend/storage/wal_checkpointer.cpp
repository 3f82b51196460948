/*
 * One thread sleeps on `wake` and runs a checkpoint when `requested` is set; `mutex` guards that
 * flag and `stopping`, not the checkpoint itself.
 */
#include "backend/storage/wal_checkpointer.h"

#include <spdlog/spdlog.h>

#include "backend/storage/storage.h"

namespace handhold::backend {

WalCheckpointer::WalCheckpointer(const std::string& databasePath, int busyTimeoutMillis)
    : storage(std::make_unique<Storage>(databasePath, busyTimeoutMillis)),
      thread([this] { Loop(); }) {}

WalCheckpointer::~WalCheckpointer() {
  Stop();
}

void WalCheckpointer::Request() {
  {
    std::lock_guard lock(mutex);
    if (requested) return;
    requested = true;
  }
  wake.notify_one();
}

void WalCheckpointer::Stop() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  // The destructor calls Stop again after an explicit one; the thread is then no longer joinable.
  if (thread.joinable()) thread.join();
}

void WalCheckpointer::Loop() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [&] { return requested || stopping; });
    if (stopping) return;
    // Cleared before the checkpoint, so a Request made while it runs is kept for another round.
    requested = false;
    lock.unlock();
    try {
      // Passive: it copies what no reader still needs and never holds up a commit.
      storage->Checkpoint();
    } catch (const StorageError& error) {
      spdlog::warn("backend could not checkpoint the WAL: {}", error.what());
    }
    lock.lock();
  }
}

}  // namespace handhold::backend
