#include "engine/platform/content_directory.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>

namespace engine {

namespace {
// Installed: <prefix>/bin/handhold and <prefix>/share/handhold/content. A build tree's executables
// and tests sit up to four folders below the build folder, which holds the same path.
constexpr int kFoldersUp = 4;
const std::filesystem::path kRelative = std::filesystem::path("share") / "handhold" / "content";
}  // namespace

std::filesystem::path ContentDirectory::LocateFrom(const std::filesystem::path& executableFolder) {
  std::error_code ec;
  std::filesystem::path folder = executableFolder;
  for (int up = 0; up <= kFoldersUp && !folder.empty(); ++up) {
    if (std::filesystem::is_directory(folder / kRelative, ec)) return folder / kRelative;
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return executableFolder.parent_path() / kRelative;
}

std::filesystem::path ContentDirectory::Locate() {
  if (const char* dir = std::getenv("HANDHOLD_CONTENT_DIR"); dir && *dir) return dir;
  std::filesystem::path executableFolder;
  if (char* base = SDL_GetBasePath()) {
    executableFolder = base;
    SDL_free(base);
  }
  // SDL's folder ends in a separator; without it parent_path() steps up a level.
  return LocateFrom(executableFolder.parent_path());
}

}  // namespace engine
