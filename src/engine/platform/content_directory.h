// ContentDirectory: where the game's content (its SVG pictures) ships, found relative to the
// executable so an installed game runs from wherever it was installed: the first
// share/handhold/content beside or above the executable's folder (an install to /usr finds
// /usr/share/handhold/content from /usr/bin; a build tree carries a link of that name to the source
// tree's content). $HANDHOLD_CONTENT_DIR, when set, wins over both.
#pragma once

#include <filesystem>

namespace engine {

class ContentDirectory {
 public:
  // The folder found, or, when none is, the installed location beside the executable, so the
  // caller's message about missing content names where it was looked for.
  static std::filesystem::path Locate();
  // The same search from a given executable folder (for tests).
  static std::filesystem::path LocateFrom(const std::filesystem::path& executableFolder);
};

}  // namespace engine
