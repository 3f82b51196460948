/*
 * Derives a file name from a picture's content hash, size and format version, and moves images
 * between memory and one file per key. Store compresses the pixels and writes header and frame;
 * Load reads the same layout back and checks each header value before relying on it. The two share
 * only the directory, and a failure comes back as an empty optional or false, so the caller can
 * fall back to drawing.
 */
#include "engine/art/art_cache.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>
#include <zstd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/art/hash64.h"

namespace engine {

namespace {

// The line-ending bytes make a file that went through newline conversion fail the comparison in
// Load.
constexpr char kMagic[8] = {'H', 'H', 'A', 'R', 'T', '\r', '\n', '\x1a'};
// Bounds the pixel buffer Load allocates from a header: at most 16384 x 16384 x 4 bytes, which is
// 1 GiB.
constexpr std::uint32_t kMaxSide = 16384;
// Level 1: flat vector art still shrinks 10 to 40 times, and writing stays cheap at start-up.
constexpr int kCompressionLevel = 1;

// Native byte order throughout: the cache never leaves the device that wrote it.
struct FileHeader {
  char magic[8];
  std::uint32_t version;
  std::uint32_t width;
  std::uint32_t height;
  // Fills what would be padding before the 8-byte key: the fields above end at 8 + 3 x 4 = 20, and
  // the key starts at 24.
  std::uint32_t reserved;
  std::uint64_t key;
  std::uint64_t payloadBytes;  // the zstd frame that follows, checksummed by zstd itself
};
// The struct is written and read as raw bytes, 8 + 4 x 4 + 2 x 8 = 40, so changing it changes the
// file layout and calls for a new kFormatVersion.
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
  return ForHash(Hash64(content), size);
}

ArtKey ArtKey::ForHash(std::uint64_t contentHash, const ArtSize& size) {
  // Size and version go into the hashed text, so one picture at two sizes gets two files, and
  // raising the version changes the names looked up.
  const std::string salt =
      fmt::format("{:016x}|{}|v{}", contentHash, size.Key(), ArtCache::kFormatVersion);
  return ArtKey{Hash64(salt)};
}

std::string ArtKey::FileName() const {
  // Padded to sixteen hex digits, so hash 0x1f becomes 000000000000001f.art.
  return fmt::format("{:016x}.art", hash);
}

ArtCache::ArtCache(std::filesystem::path directory) : directory(std::move(directory)) {}

std::optional<Image> ArtCache::Load(const ArtKey& key) const {
  const std::filesystem::path path = PathFor(key);
  File file(std::fopen(path.c_str(), "rb"));
  // Any failure to open is an ordinary miss and is not logged.
  if (!file) return std::nullopt;
  std::setvbuf(file.get(), nullptr, _IONBF, 0);  // two reads, straight into our buffers
  auto damaged = [&](const char* why) -> std::optional<Image> {
    spdlog::warn("Art cache file {} is damaged ({}); drawing the picture again", path.string(),
                 why);
    // Closed before the removal. If the removal fails, the next successful Store still replaces
    // the file through its rename.
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return std::nullopt;
  };
  FileHeader header;
  if (std::fread(&header, sizeof header, 1, file.get()) != 1) return damaged("short header");
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("not an art file");
  // The file name already stands for key and version; the header check also catches a file renamed
  // or copied to another key's name.
  if (header.version != kFormatVersion || header.key != key.hash) return damaged("stale key");
  if (header.width == 0 || header.height == 0 || header.width > kMaxSide ||
      header.height > kMaxSide) {
    return damaged("bad size");
  }
  std::error_code sizeError;
  const auto fileBytes = std::filesystem::file_size(path, sizeError);
  // A payload of 1000 bytes needs a file of exactly 1040. Checking before the vector is sized
  // keeps a corrupt payloadBytes from requesting more memory than the file could fill.
  if (sizeError || fileBytes != sizeof header + header.payloadBytes) return damaged("wrong length");
  std::vector<char> payload(header.payloadBytes);
  if (std::fread(payload.data(), 1, payload.size(), file.get()) != payload.size()) {
    return damaged("short payload");
  }
  Image image = Image::Blank(static_cast<int>(header.width), static_cast<int>(header.height));
  // For an unknown size or an invalid frame zstd returns huge sentinel values, which fail this
  // comparison too.
  if (ZSTD_getFrameContentSize(payload.data(), payload.size()) != image.rgba.size()) {
    return damaged("pixel count");
  }
  const size_t unpacked =
      ZSTD_decompress(image.rgba.data(), image.rgba.size(), payload.data(), payload.size());
  if (ZSTD_isError(unpacked) || unpacked != image.rgba.size()) return damaged("pixels");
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
  // The braces zero the header, so reserved is written as 0 rather than stray memory.
  FileHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.version = kFormatVersion;
  header.width = static_cast<std::uint32_t>(image.width);
  header.height = static_cast<std::uint32_t>(image.height);
  header.key = key.hash;
  // The worst-case size, so compression cannot run out of room; only the first `packed` bytes are
  // written.
  std::vector<char> payload(ZSTD_compressBound(image.rgba.size()));
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  const size_t packed =
      ZSTD_compress2(context, payload.data(), payload.size(), image.rgba.data(), image.rgba.size());
  ZSTD_freeCCtx(context);
  if (ZSTD_isError(packed)) {
    spdlog::warn("Art cache could not compress a picture: {}", ZSTD_getErrorName(packed));
    return false;
  }
  header.payloadBytes = packed;
  // In the same directory as the final file, because a rename is atomic only within one file
  // system.
  const std::filesystem::path temporary = directory / TemporaryName(key);
  File file(std::fopen(temporary.c_str(), "wb"));
  bool written = file && std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
                 std::fwrite(payload.data(), 1, packed, file.get()) == packed;
  // Buffered bytes may reach the disk only at fclose, so its result counts as well. It stands
  // before `written` so that the file is closed even after a short write, and release keeps the
  // unique_ptr from closing it twice.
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
