// The database schema: a new file is brought to the latest version, an up-to-date one is left as
// it is, a migration that fails leaves nothing half done, and a database from a newer build is
// refused rather than misread, by the storage and by the service on top of it.
#include "backend/storage/schema_migrations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "backend/service/backend_service.h"
#include "backend/service/clock.h"
#include "backend/storage/sqlite_database.h"
#include "backend/storage/storage.h"

namespace handhold::backend {
namespace {

class SchemaMigrationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("handhold-schema-test-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    path = (folder / "backend.sqlite3").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::int64_t Version() { return SqliteDatabase(path).QueryInt("PRAGMA user_version"); }
  std::int64_t Tables() {
    return SqliteDatabase(path).QueryInt("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  }
  static std::int64_t Latest() { return static_cast<std::int64_t>(SchemaMigrations().size()); }

  std::filesystem::path folder;
  std::string path;
};

TEST_F(SchemaMigrationsTest, ANewDatabaseGetsEveryMigrationAndAReopenRunsNone) {
  {
    SqliteDatabase db(path);
    MigrateSchema(db);
  }
  EXPECT_EQ(Version(), Latest());
  EXPECT_EQ(Tables(), 5);  // players, sessions, scores, settings, ghosts
  {
    SqliteDatabase db(path);
    db.Execute("INSERT INTO settings (key, value) VALUES ('kept', 7)");
    // Running migration 1 again would fail on its existing tables.
    EXPECT_NO_THROW(MigrateSchema(db));
    EXPECT_EQ(db.QueryInt("SELECT value FROM settings WHERE key = 'kept'"), 7);
  }
  EXPECT_EQ(Version(), Latest());
}

TEST_F(SchemaMigrationsTest, AFailedMigrationLeavesTheVersionAndTheSchemaAsTheyWere) {
  {
    SqliteDatabase db(path);
    // Something else already took one of the names the first migration creates.
    db.Execute("CREATE TABLE sessions (anything)");
    EXPECT_THROW(MigrateSchema(db), StorageError);
  }
  EXPECT_EQ(Version(), 0);
  EXPECT_EQ(Tables(), 1) << "none of the migration's other tables stay behind";
}

TEST_F(SchemaMigrationsTest, ADatabaseFromANewerBuildIsRefusedAndLeftAlone) {
  {
    SqliteDatabase db(path);
    MigrateSchema(db);
    db.Execute("PRAGMA user_version = " + std::to_string(Latest() + 1));
  }
  try {
    SqliteDatabase db(path);
    MigrateSchema(db);
    ADD_FAILURE() << "a newer schema was accepted";
  } catch (const StorageError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("schema version " + std::to_string(Latest() + 1)), std::string::npos)
        << message;
    EXPECT_NE(message.find("run a newer handhold-backend"), std::string::npos) << message;
  }
  EXPECT_THROW(Storage(path, 100), StorageError);

  ServiceOptions options;
  options.databasePath = path;
  const auto service = BackendService::Open(options, std::make_shared<ManualClock>(TimePoint{}));
  ASSERT_FALSE(service.Ok());
  EXPECT_EQ(service.Error().code, static_cast<int>(ErrorCode::ServiceUnavailable));
  EXPECT_NE(service.Error().message.find("newer"), std::string::npos) << service.Error().message;
  EXPECT_EQ(Version(), Latest() + 1);
}

}  // namespace
}  // namespace handhold::backend
