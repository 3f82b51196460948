/*
 * Chooses where the database lives when none is named and checks that place before it is opened.
 * The default comes from the first usable environment variable, and an unusable one falls through
 * to the next. The check splits by kind of command: one kind needs a folder, the others an
 * existing file.
 */
#include "backend/server/database_location.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "backend/server/command_line.h"

namespace handhold::backend {

namespace {

// Takes getenv's result as it is: null for an unset variable and an empty string both count as not
// absolute.
bool Absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// Each missing level made 0700: the database holds every account.
bool MakePrivateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  // Ends the recursion at a path with no parent or at the root, which is its own parent.
  if (!folder.has_parent_path() || folder.parent_path() == folder) return false;
  if (!MakePrivateFolders(folder.parent_path())) return false;
  // The second look accepts a folder that another process made between the first check and mkdir.
  return mkdir(folder.c_str(), 0700) == 0 || std::filesystem::is_directory(folder, ec);
}

}  // namespace

std::optional<std::string> DefaultDatabasePath() {
  // systemd may list several state folders separated by colons; the service has one.
  if (const char* state = std::getenv("STATE_DIRECTORY"); Absolute(state)) {
    // Keeps the text before the first colon: "/a/x:/a/y" gives "/a/x", and a value without a colon
    // is kept whole.
    const std::string first(state, std::string_view(state).find(':') == std::string_view::npos
                                       ? std::string_view(state).size()
                                       : std::string_view(state).find(':'));
    return (std::filesystem::path(first) / "backend.sqlite3").string();
  }
  // The XDG rules say a relative value is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); Absolute(xdg)) {
    return (std::filesystem::path(xdg) / "handhold" / "backend.sqlite3").string();
  }
  if (const char* home = std::getenv("HOME"); Absolute(home)) {
    return (std::filesystem::path(home) / ".local" / "state" / "handhold" / "backend.sqlite3")
        .string();
  }
  return std::nullopt;
}

std::string CheckDatabaseLocation(const ServerCommand& command) {
  const std::filesystem::path database(command.service.databasePath);
  std::error_code ec;
  if (command.kind != ServerCommand::Kind::Serve) {
    if (std::filesystem::is_regular_file(database, ec)) return {};
    return fmt::format(
        "no database at {}; operator commands change an existing server's database: give its "
        "file with --db FILE, or the server's --config FILE",
        database.string());
  }
  // A bare name such as "my.sqlite3" has no parent path, so the current folder is the one checked.
  const std::filesystem::path folder =
      database.has_parent_path() ? database.parent_path() : std::filesystem::path(".");
  if (std::filesystem::is_directory(folder, ec)) return {};
  // A path the operator gave never creates folders, so a typing mistake ends in the message below.
  if (!command.databaseGiven && MakePrivateFolders(folder)) return {};
  return fmt::format(
      "the database folder {} does not exist; create it (mkdir -p {}) or give another "
      "database with --db FILE or db = \"FILE\" in the configuration file",
      folder.string(), folder.string());
}

}  // namespace handhold::backend
