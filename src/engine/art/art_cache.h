// The on-disk cache of drawn pictures, so a second start-up loads pixels instead of drawing them.
// A file is named by a key hashed from the picture's content, its requested size and the cache's
// format version; it holds a small header and the straight-RGBA rows as one checksummed zstd frame
// (loads about as fast as raw rows from a warm disk cache, ten times faster than PNG, and takes a
// tenth to a fortieth of the space: see bench/art). Files are written to a temporary name and
// renamed, so a crash never leaves half a file under a real name; a damaged or foreign file is
// ignored, removed and drawn again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/art/art_size.h"
#include "engine/art/image.h"

namespace engine {

struct ArtKey {
  std::uint64_t hash = 0;

  // `content` is everything that decides the pixels: the SVG text or a recipe's parameters.
  static ArtKey For(std::string_view content, const ArtSize& size);
  // The same key from `Hash64(content)`, for callers that hash a picture once and ask often.
  static ArtKey ForHash(std::uint64_t contentHash, const ArtSize& size);
  std::string FileName() const;  // "0123456789abcdef.art"

  friend bool operator==(const ArtKey&, const ArtKey&) = default;
};

class ArtCache {
 public:
  // Raise when the file layout or the way pictures are drawn changes: old files stop matching.
  static constexpr std::uint32_t kFormatVersion = 2;

  explicit ArtCache(std::filesystem::path directory);

  const std::filesystem::path& Directory() const { return directory; }
  std::filesystem::path PathFor(const ArtKey& key) const { return directory / key.FileName(); }

  // The stored picture, or nothing when there is none or it is unreadable.
  std::optional<Image> Load(const ArtKey& key) const;
  // Writes atomically (temporary file, then rename); false (logged) when the disk refuses.
  bool Store(const ArtKey& key, const Image& image) const;

 private:
  std::filesystem::path directory;
};

}  // namespace engine
