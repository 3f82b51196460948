// The commit queue's promise with its syncs held back or failed on purpose: no write is applied or
// acknowledged before a sync that covers it has finished, commits go on meanwhile, a later sync
// finishes the earlier batches too and in commit order, and a failed sync loses nothing silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "backend/service/commit_queue.h"
#include "backend/service/secure_random.h"
#include "backend/storage/storage.h"

namespace handhold::backend::test {
namespace {

using namespace std::chrono_literals;

// Syncs that wait until the test lets each one through (numbered from 1 as they start), or fail.
class HeldSyncs {
 public:
  void operator()() {
    std::unique_lock lock(mutex);
    const int number = ++started;
    changed.notify_all();
    changed.wait(lock, [&] { return released.contains(number) || releaseAll; });
    if (failing) throw StorageError(10, "disk I/O error (on purpose)");
  }
  void Release(int number) {
    std::lock_guard lock(mutex);
    released.insert(number);
    changed.notify_all();
  }
  void ReleaseAll(bool fail = false) {
    std::lock_guard lock(mutex);
    releaseAll = true;
    failing = fail;
    changed.notify_all();
  }
  bool WaitForStarted(int count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 5s, [&] { return started >= count; });
  }
  int Started() {
    std::lock_guard lock(mutex);
    return started;
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  int started = 0;
  std::set<int> released;
  bool releaseAll = false;
  bool failing = false;
};

// What happened to the writes, in order, as the queue's threads report it.
class Journal {
 public:
  void Add(std::string event) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    changed.notify_all();
  }
  bool WaitFor(const std::string& event) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 5s, [&] { return Has(event); });
  }
  bool Contains(const std::string& event) {
    std::lock_guard lock(mutex);
    return Has(event);
  }
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex);
    return events;
  }

 private:
  bool Has(const std::string& event) const {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> events;
};

class CommitQueueTest : public ::testing::Test {
 protected:
  CommitQueueTest()
      : folder(std::filesystem::temp_directory_path() / ("handhold-commit-queue-" + RandomHex(8))) {
    std::filesystem::create_directories(folder);
    storage = std::make_unique<Storage>((folder / "queue.sqlite3").string(), 1000);
    storage->CommitWithoutSync();
    queue = std::make_unique<CommitQueue>(*storage, stateLock, 100, 100, [this] { syncs(); });
  }
  ~CommitQueueTest() override {
    syncs.ReleaseAll();
    queue.reset();
    storage.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // A write that stores a setting and reports each step of its way under `name`.
  void Write(const std::string& name) {
    queue->Submit(
        [this, name](Storage& s) -> std::optional<BackendFailure> {
          s.SetSetting(name, 1);
          journal.Add(name + " committed");
          return std::nullopt;
        },
        [this, name] { journal.Add(name + " applied"); },
        [this, name](std::optional<BackendFailure> failure) {
          journal.Add(name + (failure ? " failed " + std::to_string(failure->code) : " done"));
        });
  }

  std::filesystem::path folder;
  std::unique_ptr<Storage> storage;
  std::shared_mutex stateLock;
  HeldSyncs syncs;
  Journal journal;
  std::unique_ptr<CommitQueue> queue;
};

TEST_F(CommitQueueTest, NothingIsAnsweredBeforeItsSyncAndALaterSyncFinishesEarlierBatchesInOrder) {
  Write("a");
  ASSERT_TRUE(journal.WaitFor("a committed"));
  ASSERT_TRUE(syncs.WaitForStarted(1));
  // The disk holds a back; the writer does not wait for it.
  Write("b");
  ASSERT_TRUE(journal.WaitFor("b committed"));
  ASSERT_TRUE(syncs.WaitForStarted(2));
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(journal.Contains("a applied"));
  EXPECT_FALSE(journal.Contains("a done"));
  // The second sync began after b's commit, so it makes both durable, whatever the first does.
  syncs.Release(2);
  ASSERT_TRUE(journal.WaitFor("b done"));
  EXPECT_EQ(journal.Events(), (std::vector<std::string>{"a committed", "b committed", "a applied",
                                                        "a done", "b applied", "b done"}));
  syncs.Release(1);
}

TEST_F(CommitQueueTest, AFailedSyncFailsWhatItCoveredAndRefusesLaterWrites) {
  Write("a");
  ASSERT_TRUE(syncs.WaitForStarted(1));
  syncs.ReleaseAll(/*fail=*/true);
  const std::string failed =
      " failed " + std::to_string(static_cast<int>(ErrorCode::DownstreamServiceUnavailable));
  ASSERT_TRUE(journal.WaitFor("a" + failed));
  EXPECT_FALSE(journal.Contains("a applied"));
  // What the disk keeps is unknown from now on: a later write is refused without being written.
  Write("b");
  ASSERT_TRUE(journal.WaitFor("b" + failed));
  EXPECT_FALSE(journal.Contains("b committed"));
}

TEST_F(CommitQueueTest, StopCommitsSyncsAndAnswersEverythingQueued) {
  syncs.ReleaseAll();
  for (int i = 0; i < 20; ++i) Write("w" + std::to_string(i));
  queue->Stop();
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(journal.Contains("w" + std::to_string(i) + " done")) << i;
  }
  EXPECT_GE(syncs.Started(), 1);
  EXPECT_EQ(storage->GetSetting("w19", 0), 1);
}

}  // namespace
}  // namespace handhold::backend::test
