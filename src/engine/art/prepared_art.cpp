/*
 * Keeps pictures at several ready-made sizes as compressed levels in one pack file, and draws
 * requests from them. Write and Read carry the compressed frames to and from disk unopened;
 * decompression waits until Draw has picked a level. Read checks counts, sizes and frame headers
 * on the way, and either fills the pack completely or leaves it empty with a reason in `error`.
 */
#include "engine/art/prepared_art.h"

#include <spdlog/spdlog.h>
#include <zstd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/art/image_resize.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'H', 'H', 'A', 'P'};
constexpr std::uint32_t kMaxPictures = 100000;
constexpr std::uint32_t kMaxName = 1024;
constexpr std::uint8_t kMaxLevels = 16;

class Writer {
 public:
  // Appends the value's bytes as they lie in memory, so the argument's type decides the field's
  // width and the machine its byte order. That is why Write casts its sizes.
  template <class T>
  void Put(T value) {
    const auto* p = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), p, p + sizeof value);
  }
  void Put(const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    bytes.insert(bytes.end(), p, p + size);
  }
  std::vector<char> bytes;
};

class Reader {
 public:
  explicit Reader(const std::vector<char>& bytes) : bytes(bytes) {}
  template <class T>
  bool Get(T& value) {
    return Get(&value, sizeof value);
  }
  bool Get(void* out, size_t size) {
    // `at` never passes the end, so this subtraction cannot wrap, whereas at + size could
    // overflow. A failed read moves nothing.
    if (bytes.size() - at < size) return false;
    std::memcpy(out, bytes.data() + at, size);
    at += size;
    return true;
  }
  bool AtEnd() const { return at == bytes.size(); }

 private:
  const std::vector<char>& bytes;
  size_t at = 0;
};

}  // namespace

PreparedLevel PreparedLevel::Pack(const Image& image, int compressionLevel) {
  PreparedLevel level{image.width, image.height, {}};
  // Room for the worst case, as pixels that do not compress can grow slightly; the buffer is cut
  // to the real length afterwards.
  level.packed.resize(ZSTD_compressBound(image.rgba.size()));
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, compressionLevel);
  // The frame carries a checksum of the pixels, so altered data makes decompression fail in Unpack
  // instead of yielding wrong colours.
  ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
  const size_t packed = ZSTD_compress2(context, level.packed.data(), level.packed.size(),
                                       image.rgba.data(), image.rgba.size());
  ZSTD_freeCCtx(context);
  // A failed compression leaves the level without bytes, which Unpack reports as damaged.
  level.packed.resize(ZSTD_isError(packed) ? 0 : packed);
  return level;
}

Image PreparedLevel::Unpack() const {
  Image image = Image::Blank(width, height);
  const size_t unpacked =
      ZSTD_decompress(image.rgba.data(), image.rgba.size(), packed.data(), packed.size());
  // The length is compared too, because a valid frame holding fewer pixels would leave the rest of
  // the image transparent.
  if (ZSTD_isError(unpacked) || unpacked != image.rgba.size()) {
    spdlog::error("prepared picture of {}x{} is damaged", width, height);
    return {};
  }
  return image;
}

Image PreparedPicture::Draw(const ArtSize& size) const {
  if (levels.empty()) return {};
  int width = 0;
  int height = 0;
  size.Resolve(Aspect(), width, height);
  // Levels run largest first: the last one that still covers the request is the closest.
  const PreparedLevel* best = &levels.front();
  // With levels of 512, 256 and 128 square, a request for 200x200 ends on 256. When none covers
  // the request, the largest stays chosen and is enlarged.
  for (const PreparedLevel& level : levels) {
    if (level.width >= width && level.height >= height) best = &level;
  }
  Image image = best->Unpack();
  if (image.Empty()) return image;
  return ResizeImage(image, width, height);
}

bool PreparedArtPack::Write(const std::filesystem::path& file, std::string& error) const {
  // The order and width of these fields must match Read, so a change to the layout belongs in both
  // and needs another kFormatVersion.
  Writer w;
  w.Put(kMagic, sizeof kMagic);
  w.Put(kFormatVersion);
  w.Put(static_cast<std::uint32_t>(pictures.size()));
  for (const PreparedPicture& picture : pictures) {
    w.Put(static_cast<std::uint16_t>(picture.name.size()));
    w.Put(picture.name.data(), picture.name.size());
    w.Put(picture.contentHash);
    w.Put(picture.naturalWidth);
    w.Put(picture.naturalHeight);
    w.Put(static_cast<std::uint8_t>(picture.levels.size()));
    for (const PreparedLevel& level : picture.levels) {
      w.Put(static_cast<std::uint32_t>(level.width));
      w.Put(static_cast<std::uint32_t>(level.height));
      w.Put(static_cast<std::uint32_t>(level.packed.size()));
      w.Put(level.packed.data(), level.packed.size());
    }
  }
  // Written under a second name beside the target and then renamed, so a failed write leaves an
  // earlier pack untouched.
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(w.bytes.data(), static_cast<std::streamsize>(w.bytes.size()));
    // Closed before the check, since buffered bytes may only reach the disk now and their failure
    // must show in the stream's state.
    out.close();
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, file, renameError);
  if (renameError) {
    error = "cannot rename " + temporary.string() + ": " + renameError.message();
    return false;
  }
  return true;
}

bool PreparedArtPack::Read(const std::filesystem::path& file, std::string& error) {
  pictures.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  Reader r(bytes);
  // Each rejection goes through here, so pictures already read are dropped with the bad one.
  auto fail = [&](const char* why) {
    error = file.string() + ": " + why;
    pictures.clear();
    return false;
  };
  char magic[4];
  std::uint32_t version = 0;
  std::uint32_t count = 0;
  if (!r.Get(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
    return fail("not a picture pack");
  }
  if (!r.Get(version) || version != kFormatVersion) return fail("another pack version");
  // Limits the count before it decides how much memory reserve asks for.
  if (!r.Get(count) || count > kMaxPictures) return fail("bad picture count");
  pictures.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    PreparedPicture picture;
    std::uint16_t nameLength = 0;
    std::uint8_t levelCount = 0;
    if (!r.Get(nameLength) || nameLength == 0 || nameLength > kMaxName) return fail("bad name");
    picture.name.resize(nameLength);
    if (!r.Get(picture.name.data(), nameLength) || !r.Get(picture.contentHash) ||
        !r.Get(picture.naturalWidth) || !r.Get(picture.naturalHeight) || !r.Get(levelCount)) {
      return fail("short picture");
    }
    if (levelCount == 0 || levelCount > kMaxLevels || !(picture.naturalWidth > 0) ||
        !(picture.naturalHeight > 0)) {
      return fail("bad picture");
    }
    for (std::uint8_t l = 0; l < levelCount; ++l) {
      std::uint32_t width = 0;
      std::uint32_t height = 0;
      std::uint32_t packedBytes = 0;
      if (!r.Get(width) || !r.Get(height) || !r.Get(packedBytes)) return fail("short level");
      // Checked while still unsigned, before the values are cast to int for the level.
      if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return fail("bad level size");
      }
      PreparedLevel level{static_cast<int>(width), static_cast<int>(height),
                          std::vector<std::uint8_t>(packedBytes)};
      if (!r.Get(level.packed.data(), packedBytes)) return fail("short level");
      // The size announced in the frame's header must fit the level: 256x128 needs 131072 bytes.
      // Nothing is decompressed here, so damage further inside the frame first shows in Unpack.
      if (ZSTD_getFrameContentSize(level.packed.data(), level.packed.size()) !=
          static_cast<unsigned long long>(width) * height * 4) {
        return fail("level pixel count");
      }
      picture.levels.push_back(std::move(level));
    }
    pictures.push_back(std::move(picture));
  }
  // The pictures must use up the file exactly; anything left over rejects the whole pack.
  if (!r.AtEnd()) return fail("trailing bytes");
  return true;
}

}  // namespace engine
