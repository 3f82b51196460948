#include "engine/platform/data_directory.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {

std::optional<std::filesystem::path> HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::filesystem::path(home);
  // No usable HOME (a service account, a stripped environment): ask the password database.
  if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
    return std::filesystem::path(pw->pw_dir);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DataDirectory::DefaultRoot() {
  // The XDG base-directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "handhold";
  if (auto home = HomeFolder()) return *home / ".local" / "share" / "handhold";
  return std::nullopt;
}

std::optional<DataDirectory> DataDirectory::Resolve(std::optional<std::filesystem::path> override) {
  if (override && !override->empty()) return DataDirectory(*override);
  if (auto root = DefaultRoot()) return DataDirectory(*root);
  spdlog::error(
      "No data directory: neither XDG_DATA_HOME nor a home folder is set; start the game with "
      "--data-dir DIR");
  return std::nullopt;
}

DataDirectory::DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

bool DataDirectory::Ensure() const {
  std::error_code ec;
  if (std::filesystem::is_directory(root_, ec)) return true;
  // Make each missing level ourselves so every new folder gets 0700 (only this user reads the
  // save file and the device identifier); folders that already exist keep their mode.
  std::vector<std::filesystem::path> missing;
  for (auto p = std::filesystem::absolute(root_, ec); !p.empty() && !std::filesystem::exists(p, ec);
       p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
      spdlog::error(
          "Cannot create the data directory {} ({}); check its permissions or pass "
          "--data-dir DIR",
          it->string(), std::strerror(errno));
      return false;
    }
  }
  if (!std::filesystem::is_directory(root_, ec)) {
    spdlog::error(
        "The data directory {} is not a folder; remove what is there or pass "
        "--data-dir DIR",
        root_.string());
    return false;
  }
  return true;
}

bool DataDirectory::IsSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<std::filesystem::path> DataDirectory::File(std::string_view name) const {
  if (!IsSafeFileName(name)) {
    spdlog::error("Refused the data file name \"{}\": give a plain file name without folders",
                  name);
    return std::nullopt;
  }
  if (!Ensure()) return std::nullopt;
  return root_ / std::filesystem::path(std::string(name));
}

}  // namespace engine
