// GET /v1/health reads the database itself: fine while it answers, 503 once the file under the
// running server is gone or is no database, though the server's own connections still work.
#include <httplib.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "backend/protocol/json_codec.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

class HealthCheckTest : public BackendTest {
 protected:
  httplib::Result Health() { return httplib::Client("127.0.0.1", ServerPort()).Get("/v1/health"); }
  std::filesystem::path Database() const { return folder / "backend.sqlite3"; }
};

TEST_P(HealthCheckTest, AnswersOkWhileTheDatabaseReadsAndHeadHasNoBody) {
  const auto health = Health();
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(json::parse(health->body), json::parse(R"({"status":"ok","database":"ok"})"));
  EXPECT_EQ(health->get_header_value("Cache-Control"), "no-store");
  const auto head = httplib::Client("127.0.0.1", ServerPort()).Head("/v1/health");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_TRUE(head->body.empty());
}

TEST_P(HealthCheckTest, ABrokenDatabaseAnswers503) {
  struct Case {
    const char* what;
    void (*breakIt)(const std::filesystem::path& database);
  };
  const Case cases[] = {
      {"removed", [](const std::filesystem::path& db) { std::filesystem::remove(db); }},
      {"replaced by a file that is no database",
       [](const std::filesystem::path& db) {
         // Its log goes too: pages still in it would be read instead of the file's.
         std::filesystem::remove(db.string() + "-wal");
         std::filesystem::remove(db.string() + "-shm");
         const auto other = db.string() + ".new";
         std::ofstream(other) << std::string(8192, 'x');
         std::filesystem::rename(other, db);
       }},
      {"replaced by a folder",
       [](const std::filesystem::path& db) {
         std::filesystem::remove(db);
         std::filesystem::create_directory(db);
       }},
  };
  for (const Case& c : cases) {
    Stop();
    std::filesystem::remove_all(Database());
    Restart(TestOptions());
    ASSERT_EQ(Health()->status, 200) << c.what;
    c.breakIt(Database());
    // A result is reused for half a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    const auto health = Health();
    ASSERT_TRUE(health) << c.what;
    EXPECT_EQ(health->status, 503) << c.what;
    EXPECT_EQ(json::parse(health->body).value("status", ""), "unavailable") << c.what;
    Stop();
    std::filesystem::remove_all(Database());
  }
}

INSTANTIATE_TEST_SUITE_P(Transports, HealthCheckTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
