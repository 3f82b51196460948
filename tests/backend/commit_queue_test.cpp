// Group commit: writes that trickle in after a large commit share the next one instead of each
// paying a commit of its own.
#include "backend/service/commit_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "backend/storage/storage.h"

namespace handhold::backend {
namespace {

class CommitQueueTest : public ::testing::Test {
 protected:
  void TearDown() override {
    queue.reset();
    storage.reset();
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::filesystem::remove(path.string() + suffix, ignored);
    }
  }
  // `window`: far longer than any gap below, so nothing depends on the machine's speed.
  void Open(std::chrono::microseconds window) {
    storage = std::make_unique<Storage>(path.string(), 5000);
    queue = std::make_unique<CommitQueue>(*storage, stateLock, 1000, 64, window);
  }
  void Write() {
    EXPECT_EQ(queue->Run([](Storage&) { return std::nullopt; }, nullptr), std::nullopt);
  }
  // One write alone, then a commit of `n`: the first holds the writer until n more are queued.
  void CommitAloneThen(std::size_t n) {
    const std::uint64_t before = queue->BatchSizes().Count();
    std::atomic<bool> release{false};
    std::thread first([&] {
      queue->Run(
          [&](Storage&) -> std::optional<BackendFailure> {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::nullopt;
          },
          nullptr);
    });
    while (queue->BatchSizes().Count() == before) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::vector<std::thread> writers;
    for (std::size_t i = 0; i < n; ++i) writers.emplace_back([this] { Write(); });
    while (queue->Depth() < n) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    release = true;
    first.join();
    for (auto& t : writers) t.join();
    ASSERT_EQ(queue->BatchSizes().Count(), before + 2);
  }

  std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("commit-queue-" + std::to_string(std::random_device{}()) + ".sqlite3");
  std::shared_mutex stateLock;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<CommitQueue> queue;
};

TEST_F(CommitQueueTest, WritesArrivingOneByOneAfterABigCommitShareTheNextOne) {
  Open(std::chrono::seconds(10));
  CommitAloneThen(8);
  // Eight writes one after another, as clients answered together send their next ones.
  std::vector<std::thread> trickle;
  for (int i = 0; i < 8; ++i) {
    trickle.emplace_back([this] { Write(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (auto& t : trickle) t.join();
  EXPECT_EQ(queue->BatchSizes().Count(), 3u) << "the eight took more than one commit";
}

TEST_F(CommitQueueTest, StoppingEndsAWaitForWritesThatNeverCome) {
  Open(std::chrono::hours(1));
  CommitAloneThen(2);
  // The next commit expects two; one comes, and the queue stops while it waits for the other.
  std::thread lone([this] { Write(); });
  while (queue->Depth() == 0 && queue->BatchSizes().Count() == 2) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  queue->Stop();
  lone.join();
  EXPECT_EQ(queue->BatchSizes().Count(), 3u);
}

}  // namespace
}  // namespace handhold::backend
