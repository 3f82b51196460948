// DataDirectory: the per-user folder where the game keeps its save file and device identifier:
// $XDG_DATA_HOME/handhold, else ~/.local/share/handhold (SDL's per-user folder on platforms
// without the XDG rules), unless --data-dir names another. Caches go to their own folder,
// $XDG_CACHE_HOME/handhold, else ~/.cache/handhold.
// The folder is created (private to the user) the first time a file in it is asked for, and file
// names are checked so that no caller can reach outside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataDirectory {
 public:
  // The standard location for this user, or nothing when neither XDG_DATA_HOME nor a home
  // folder is known.
  static std::optional<std::filesystem::path> DefaultRoot();
  // The standard cache folder for this user (pictures drawn once and kept), or nothing.
  static std::optional<std::filesystem::path> DefaultCacheRoot();
  // The --data-dir override when given, else the standard location.
  static std::optional<DataDirectory> Resolve(std::optional<std::filesystem::path> override);

  explicit DataDirectory(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // Creates the folder (mode 0700, parents too) if it is missing. False, with a logged error,
  // when it cannot be made.
  bool Ensure() const;
  // The path of a file directly inside the folder, after Ensure(). Nothing for a name that is
  // empty, ".", "..", or holds a path separator or NUL.
  std::optional<std::filesystem::path> File(std::string_view name) const;
  // Whether name is a plain file name that stays inside the folder.
  static bool IsSafeFileName(std::string_view name);

 private:
  std::filesystem::path root_;
};

}  // namespace engine
