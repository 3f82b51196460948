#include "engine/platform/data_directory.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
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

// $variable/handhold, else ~/fallback/handhold. The XDG base-directory rules say a relative
// value is invalid and must be ignored.
std::optional<std::filesystem::path> XdgFolder(const char* variable,
                                               const std::filesystem::path& fallback) {
  const char* xdg = std::getenv(variable);
  if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "handhold";
  if (auto home = HomeFolder()) return *home / fallback / "handhold";
  return std::nullopt;
}

}  // namespace

// Where SDL's per-user folder is the platform's own (Windows, macOS, Android, iOS) it is used. On
// the XDG desktops the rules are followed here instead: SDL would create the folders while only
// asking where they are, take a relative XDG_DATA_HOME (the rules say to ignore one) and give up
// without HOME, where a service account still has a home in the password database.
std::optional<std::filesystem::path> DataDirectory::DefaultRoot() {
#if !defined(__unix__) || defined(__ANDROID__)
  if (char* pref = SDL_GetPrefPath("", "handhold")) {
    std::filesystem::path root(pref);
    SDL_free(pref);
    return root.parent_path();  // SDL's path ends in a separator
  }
#endif
  return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::optional<std::filesystem::path> DataDirectory::DefaultCacheRoot() {
#if !defined(__unix__) || defined(__ANDROID__)
  if (auto data = DefaultRoot()) return *data / "cache";
#endif
  return XdgFolder("XDG_CACHE_HOME", ".cache");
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
