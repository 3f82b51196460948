// What keeps the database's files bounded: the WAL is emptied once a commit leaves it past its
// bound, even when nothing else checkpoints and writes keep coming.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <fmt/format.h>

#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

class StorageBoundsTest : public BackendTest {};

TEST_P(StorageBoundsTest, TheWalStaysBoundedUnderSustainedWrites) {
  ServiceOptions bounded = TestOptions();
  bounded.maxWalBytes = 256 << 10;
  // No periodic checkpoint: the bound alone must hold the WAL.
  bounded.operatorPollInterval = std::chrono::hours(1);
  bounded.maxStatisticUpdatesPerWindow = 0;
  bounded.maxRequestsPerWindow = 0;
  Restart(bounded);
  const std::filesystem::path wal = options.databasePath + "-wal";
  std::atomic<std::uintmax_t> largest{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    writers.emplace_back([&, w] {
      for (int p = 0; p < 10; ++p) {
        auto player = LoggedIn(fmt::format("writer-{}-{}", w, p));
        for (int value = 1; value <= 20; ++value) {
          EXPECT_TRUE(player->Submit(kInfiniteClimb, value).Ok());
          std::error_code error;
          const std::uintmax_t size = std::filesystem::file_size(wal, error);
          if (!error && size > largest) largest = size;
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  // One batch of commits may land on top of the bound before the checkpoint empties it.
  EXPECT_LT(largest.load(), 4u * bounded.maxWalBytes) << "largest WAL seen";
  EXPECT_EQ(LoggedIn("reader")->Page(kInfiniteClimb, 0, 100).Value().entries.size(), 40u);
}

INSTANTIATE_TEST_SUITE_P(Transports, StorageBoundsTest, ::testing::Values(TransportKind::Embedded),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
