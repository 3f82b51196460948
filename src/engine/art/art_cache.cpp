#include "engine/art/art_cache.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/art/hash64.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'H', 'H', 'A', 'R', 'T', '\r', '\n', '\x1a'};
constexpr std::uint32_t kMaxSide = 16384;

// Native byte order throughout: the cache never leaves the device that wrote it.
struct FileHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t reserved;
  std::uint64_t key;
  std::uint64_t checksum;  // of the pixel rows
};
static_assert(sizeof(FileHeader) == 40);

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Unique per process and per call, so threads and two running copies of the game never share one.
std::string TemporaryName(const ArtKey& key) {
  static std::atomic<unsigned> counter{0};
  return fmt::format("{}.{}.{}.tmp", key.FileName(), ::getpid(), counter.fetch_add(1));
}

}  // namespace

ArtKey ArtKey::For(std::string_view content, const ArtSize& size) {
  const std::string salt = fmt::format("{}|v{}", size.Key(), ArtCache::kFormatVersion);
  return ArtKey{Hash64(content, Hash64(salt))};
}

std::string ArtKey::FileName() const {
  return fmt::format("{:016x}.art", hash);
}

ArtCache::ArtCache(std::filesystem::path directory) : directory(std::move(directory)) {}

std::optional<Image> ArtCache::Load(const ArtKey& key) const {
  const std::filesystem::path path = PathFor(key);
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::setvbuf(file.get(), nullptr, _IONBF, 0);  // one big read straight into the pixels
  auto damaged = [&](const char* why) -> std::optional<Image> {
    spdlog::warn("Art cache file {} is damaged ({}); drawing the picture again", path.string(),
                 why);
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return std::nullopt;
  };
  FileHeader header;
  if (std::fread(&header, sizeof header, 1, file.get()) != 1) return damaged("short header");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("not an art file");
  if (header.version != kFormatVersion || header.key != key.hash) return damaged("stale key");
  if (header.width == 0 || header.height == 0 || header.width > kMaxSide ||
      header.height > kMaxSide) {
    return damaged("bad size");
  }
  Image image = Image::Blank(static_cast<int>(header.width), static_cast<int>(header.height));
  if (std::fread(image.rgba.data(), 1, image.rgba.size(), file.get()) != image.rgba.size()) {
    return damaged("short pixels");
  }
  if (std::fgetc(file.get()) != EOF) return damaged("trailing bytes");
  if (Hash64(image.rgba.data(), image.rgba.size()) != header.checksum) return damaged("checksum");
  return image;
}

bool ArtCache::Store(const ArtKey& key, const Image& image) const {
  if (image.Empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    spdlog::warn("Art cache directory {} cannot be created: {}", directory.string(),
                 error.message());
    return false;
  }
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kFormatVersion;
  header.width = static_cast<std::uint32_t>(image.width);
  header.height = static_cast<std::uint32_t>(image.height);
  header.key = key.hash;
  header.checksum = Hash64(image.rgba.data(), image.rgba.size());
  const std::filesystem::path temporary = directory / TemporaryName(key);
  File file(std::fopen(temporary.c_str(), "wb"));
  bool written =
      file && std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
      std::fwrite(image.rgba.data(), 1, image.rgba.size(), file.get()) == image.rgba.size();
  written = file && std::fclose(file.release()) == 0 && written;
  if (written) std::filesystem::rename(temporary, PathFor(key), error);
  if (!written || error) {
    spdlog::warn(
        "Art cache file {} could not be written; the picture will be drawn again next time",
        PathFor(key).string());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace engine
