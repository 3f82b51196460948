// The database schema as a list of migrations; PRAGMA user_version records how many have run, so
// an old database is brought forward at open and a newer one is refused rather than misread.
#pragma once

#include <string>
#include <vector>

namespace handhold::backend {

class SqliteDatabase;

// The migrations in order; migration i takes the schema from version i to i + 1.
const std::vector<std::string>& SchemaMigrations();

// Runs every missing migration, each in its own transaction. Throws StorageError when the
// database was written by a newer build.
void MigrateSchema(SqliteDatabase& db);

}  // namespace handhold::backend
