/*
 * Checks that pictures written to the disk cache come back byte for byte, and that a file which
 * cannot be relied on counts as a miss. A key is made from a picture's content and requested size;
 * it decides the file's path, and Load must also notice when a file was stored under a different
 * key. Damaged files are logged and deleted, so a later Store can start afresh. Failure to write
 * is reported by the return value and the log.
 */
#include "engine/art/art_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/art/hash64.h"
#include "engine/art/temp_dir.h"
#include "engine/log/log_capture.h"

namespace engine {
namespace {

// Neighbouring bytes differ, so shifted or swapped data would show. The sum is cut to a byte: i =
// 40 gives 280 + 3 = 283, stored as 27.
Image Pattern(int width, int height) {
  Image image = Image::Blank(width, height);
  for (size_t i = 0; i < image.rgba.size(); ++i)
    image.rgba[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
  return image;
}

// The directory must be declared before the cache, since members are initialised in that order and
// the cache takes its path from it. The two nested folders do not exist until something creates
// them.
class ArtCacheTest : public ::testing::Test {
 protected:
  testing::TempDir dir;
  ArtCache cache{dir.Path() / "cache" / "art"};
  ArtKey key = ArtKey::For("svg:<svg/>", {64, 32, Fit::Inside});
};

TEST(ArtKey, ChangesWithContentAndSize) {
  const ArtKey base = ArtKey::For("a", {10, 10, Fit::Inside});
  EXPECT_EQ(base, ArtKey::For("a", {10, 10, Fit::Inside}));
  EXPECT_NE(base, ArtKey::For("b", {10, 10, Fit::Inside}));
  EXPECT_NE(base, ArtKey::For("a", {11, 10, Fit::Inside}));
  EXPECT_NE(base, ArtKey::For("a", {10, 11, Fit::Inside}));
  EXPECT_NE(base, ArtKey::For("a", {10, 10, Fit::Width}));
  // A caller that already has the content's hash gets the same key as one that passes the content.
  EXPECT_EQ(base, ArtKey::ForHash(Hash64("a"), {10, 10, Fit::Inside}));
}

TEST_F(ArtCacheTest, StoredPicturesComeBackExactly) {
  EXPECT_FALSE(cache.Load(key).has_value());
  const Image image = Pattern(64, 32);
  ASSERT_TRUE(cache.Store(key, image));
  const std::optional<Image> loaded = cache.Load(key);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 64);
  EXPECT_EQ(loaded->height, 32);
  EXPECT_EQ(loaded->rgba, image.rgba);
  // Nothing but the one file remains: the temporary was renamed into place.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cache.Directory())) {
    EXPECT_EQ(entry.path(), cache.PathFor(key));
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(ArtCacheTest, DamagedFilesAreIgnoredAndRemoved) {
  // The damage cases take the payload to begin at this offset; if the header changes size, they no
  // longer hit what their labels say.
  const size_t header = 40;
  struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
  };
  const Damage damages[] = {
      {"one payload byte flipped",
       [&](std::string& b) { b[header + (b.size() - header) / 2] ^= 0x40; }},
      {"last byte flipped (the checksum)", [&](std::string& b) { b.back() ^= 0x01; }},
      {"cut short", [&](std::string& b) { b.resize(header + (b.size() - header) / 2); }},
      {"only half a header", [&](std::string& b) { b.resize(header / 2); }},
      {"empty", [&](std::string& b) { b.clear(); }},
      {"trailing bytes", [&](std::string& b) { b += "xx"; }},
      {"magic overwritten", [&](std::string& b) { b[0] = 'P'; }},
      {"size in header changed", [&](std::string& b) { b[12] = 63; }},
  };
  for (const Damage& damage : damages) {
    // Stored again for each case, because the Load of the case before removed the file.
    ASSERT_TRUE(cache.Store(key, Pattern(64, 32)));
    std::string bytes;
    {
      // The inner scope closes the reader before the file is rewritten.
      std::ifstream in(cache.PathFor(key), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    damage.apply(bytes);
    // The temporary stream is flushed and closed at the end of this statement, so Load sees the
    // complete damaged file.
    std::ofstream(cache.PathFor(key), std::ios::binary | std::ios::trunc) << bytes;
    // A new capture per case keeps an earlier message from satisfying this one.
    LogCapture log;
    EXPECT_FALSE(cache.Load(key).has_value()) << damage.what;
    EXPECT_TRUE(log.Contains("is damaged")) << damage.what;
    EXPECT_FALSE(std::filesystem::exists(cache.PathFor(key))) << damage.what;
  }
}

TEST_F(ArtCacheTest, AFileStoredUnderAnotherKeyIsNotTaken) {
  const ArtKey other = ArtKey::For("svg:<svg/>", {65, 32, Fit::Inside});
  ASSERT_TRUE(cache.Store(other, Pattern(64, 32)));
  // The file itself is intact and its picture is 64 x 32, just as the asked key says, so only a
  // record of the key inside it can give it away.
  std::filesystem::rename(cache.PathFor(other), cache.PathFor(key));
  EXPECT_FALSE(cache.Load(key).has_value());
}

TEST(ArtCache, AnUnwritableDirectoryIsLoggedNotFatal) {
  testing::TempDir dir;
  // A path that runs through a regular file cannot be created whatever rights the user has, which
  // makes the failure dependable.
  std::ofstream(dir.Path() / "file") << "x";
  const ArtCache cache(dir.Path() / "file" / "art");  // a file where a directory should be
  LogCapture log;
  EXPECT_FALSE(cache.Store(ArtKey::For("x", {1, 1}), Pattern(1, 1)));
  EXPECT_TRUE(log.Contains("cannot be created"));
}

}  // namespace
}  // namespace engine
