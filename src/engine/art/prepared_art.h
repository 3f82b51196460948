// Pictures drawn ahead of time, for builds that carry no SVG renderer (the web build). The asset
// tool draws every SVG at a ladder of sizes, from the largest a screen needs down to a thumbnail,
// and writes them into one pack file. A request is answered from the smallest size that covers it,
// scaled down to the exact pixels (above the largest it is scaled up), so the game asks for
// "picture X at W x H" exactly as it does on the desktop.
//
// Pack file: "HHAP", the format version, the picture count, then per picture its name, the hash
// of its SVG text (the same key the desktop's disk cache uses), its natural size and its sizes,
// each as width, height and the straight-RGBA rows in one checksummed zstd frame. Reading checks
// every length against the file and refuses the whole pack if anything is off.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/art/art_size.h"
#include "engine/art/image.h"

namespace engine {

struct PreparedLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> packed;  // zstd frame of width * height * 4 bytes

  static PreparedLevel Pack(const Image& image, int compressionLevel = 19);
  // Empty (logged) when the frame is damaged.
  Image Unpack() const;
};

struct PreparedPicture {
  std::string name;
  std::uint64_t contentHash = 0;
  double naturalWidth = 0;
  double naturalHeight = 0;
  std::vector<PreparedLevel> levels;  // largest first

  double Aspect() const { return naturalHeight > 0 ? naturalWidth / naturalHeight : 1.0; }
  // The picture fitted to `size`, as the SVG renderer would fit it; empty without levels.
  Image Draw(const ArtSize& size) const;
};

struct PreparedArtPack {
  static constexpr std::uint32_t kFormatVersion = 1;
  static constexpr int kMaxSide = 8192;

  std::vector<PreparedPicture> pictures;

  // False (with the reason) when the file is missing, foreign or damaged.
  bool Read(const std::filesystem::path& file, std::string& error);
  // Written under a temporary name and renamed; false (with the reason) when the disk refuses.
  bool Write(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace engine
