// Pictures drawn ahead of time: scaling, the pack file and the art library answering from it.
#include "engine/art/prepared_art.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/art/art_library.h"
#include "engine/art/image_resize.h"
#include "engine/log/log_capture.h"
#include "temp_dir.h"

namespace engine {
namespace {

Image Filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
  Image image = Image::Blank(width, height);
  for (size_t p = 0; p < image.rgba.size(); p += 4) {
    std::copy(rgba.begin(), rgba.end(), image.rgba.begin() + static_cast<std::ptrdiff_t>(p));
  }
  return image;
}

std::array<std::uint8_t, 4> At(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

TEST(ResizeImage, ShrinkingAveragesCoverageWithoutBleedingTransparentColour) {
  // Opaque red beside fully transparent green: the edge is half-covered red, never brownish.
  Image source = Image::Blank(4, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const std::array<std::uint8_t, 4> red{255, 0, 0, 255}, clear{0, 255, 0, 0};
      // Only the last column is clear, so halving the width pairs red with red on the left and red
      // with clear on the right.
      const auto& c = x < 3 ? red : clear;
      std::copy(c.begin(), c.end(), source.Pixel(x, y));
    }
  }
  // The right pixel averages alpha 255 and 0 to 127.5, rounded to 128. Its colour stays pure red
  // because colours are weighted by alpha, and the clear green weighs nothing.
  const Image half = ResizeImage(source, 2, 1);
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(At(half, 0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(At(half, 1, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 128}));

  // A shrink by a fraction still weighs each source pixel by its overlap: 3 -> 2 gives 2/3 and 1/3.
  Image ramp = Image::Blank(3, 1);
  for (int x = 0; x < 3; ++x) {
    // The three pixels are 0, 90 and 180.
    const std::uint8_t v = static_cast<std::uint8_t>(x * 90);
    std::copy_n(std::array<std::uint8_t, 4>{v, v, v, 255}.begin(), 4, ramp.Pixel(x, 0));
  }
  // Each result pixel spans one and a half source pixels: one whole pixel and half of the middle
  // one.
  const Image two = ResizeImage(ramp, 2, 1);
  EXPECT_EQ(At(two, 0, 0)[0], 30);   // (2 * 0 + 90) / 3
  EXPECT_EQ(At(two, 1, 0)[0], 150);  // (90 + 2 * 180) / 3
}

TEST(ResizeImage, GrowingKeepsFlatColourAndTheEdges) {
  // Neither side grows by a whole factor, so most samples fall between source pixels; weights that
  // did not add up to one would change the flat colour.
  const Image grown = ResizeImage(Filled(3, 2, {10, 200, 30, 255}), 7, 5);
  ASSERT_EQ(grown.width, 7);
  ASSERT_EQ(grown.height, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(At(grown, x, y), (std::array<std::uint8_t, 4>{10, 200, 30, 255}));
  }
  // One pixel wide: nothing to interpolate with.
  EXPECT_EQ(ResizeImage(Filled(1, 1, {1, 2, 3, 4}), 3, 3).rgba.size(), 36u);
  // An empty picture stays empty instead of being read out of bounds.
  EXPECT_TRUE(ResizeImage(Image{}, 4, 4).Empty());
}

// A picture of natural size 200 x 100 with levels 400 x 200 (red), 100 x 50 (blue) and 25 x 12
// (green), so which level answered shows in the colour.
PreparedPicture Ladder() {
  // Levels run from largest to smallest. The last is 25 x 12 because half a pixel cannot be
  // stored, so its shape is not exactly 2 to 1.
  PreparedPicture p;
  p.name = "test/ladder";
  p.contentHash = 0x1234;
  p.naturalWidth = 200;
  p.naturalHeight = 100;
  p.levels.push_back(PreparedLevel::Pack(Filled(400, 200, {255, 0, 0, 255}), 1));
  p.levels.push_back(PreparedLevel::Pack(Filled(100, 50, {0, 0, 255, 255}), 1));
  p.levels.push_back(PreparedLevel::Pack(Filled(25, 12, {0, 255, 0, 255}), 1));
  return p;
}

// A side given as 0 follows from the natural shape: width 150 gives height 75, and height 30 gives
// width 60. That 60 x 30 request needs the 100 x 50 level, since 25 x 12 would have to be
// enlarged. The colour at the centre tells which level was used.
TEST(PreparedPicture, AnswersFromTheSmallestLevelThatCoversTheRequest) {
  struct Case {
    ArtSize size;
    int width, height;
    std::uint8_t red, green, blue;
  };
  const Case cases[] = {
      {{150, 0, Fit::Width}, 150, 75, 255, 0, 0},    // above the middle level: from the largest
      {{100, 50, Fit::Inside}, 100, 50, 0, 0, 255},  // exactly the middle level
      {{0, 30, Fit::Height}, 60, 30, 0, 0, 255},      {{20, 10, Fit::Stretch}, 20, 10, 0, 255, 0},
      {{900, 450, Fit::Inside}, 900, 450, 255, 0, 0},  // beyond the ladder: grown from the top
  };
  const PreparedPicture picture = Ladder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.Key());
    const Image image = picture.Draw(c.size);
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    EXPECT_EQ(At(image, c.width / 2, c.height / 2),
              (std::array<std::uint8_t, 4>{c.red, c.green, c.blue, 255}));
  }
}

// Each test writes its own pack into a temporary directory, so damage done by one cannot reach
// another.
class PackFile : public ::testing::Test {
 protected:
  std::filesystem::path Written() {
    PreparedArtPack pack;
    pack.pictures.push_back(Ladder());
    PreparedPicture other = Ladder();
    other.name = "test/other";
    // Keeps only the largest level, so the two pictures differ in their number of levels and a
    // reader that mixed them up would show.
    other.levels.resize(1);
    pack.pictures.push_back(std::move(other));
    const std::filesystem::path file = dir.Path() / "pictures.pack";
    std::string error;
    EXPECT_TRUE(pack.Write(file, error)) << error;
    return file;
  }
  std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Overwrite(const std::filesystem::path& file, const std::vector<char>& bytes) {
    // Truncating matters when the new bytes are fewer: the old tail would otherwise remain.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  testing::TempDir dir;
};

TEST_F(PackFile, ReadsBackWhatWasWritten) {
  const std::filesystem::path file = Written();
  PreparedArtPack read;
  std::string error;
  ASSERT_TRUE(read.Read(file, error)) << error;
  ASSERT_EQ(read.pictures.size(), 2u);
  EXPECT_EQ(read.pictures[0].name, "test/ladder");
  EXPECT_EQ(read.pictures[0].contentHash, 0x1234u);
  EXPECT_DOUBLE_EQ(read.pictures[0].Aspect(), 2.0);
  ASSERT_EQ(read.pictures[0].levels.size(), 3u);
  // The middle level is unpacked to show that the order of the levels and their pixels both
  // survive the file.
  EXPECT_EQ(read.pictures[0].levels[1].Unpack().rgba, Filled(100, 50, {0, 0, 255, 255}).rgba);
  EXPECT_EQ(read.pictures[1].levels.size(), 1u);
  // The pack is written under a temporary name first, and that file must be gone once Write
  // succeeds.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "pictures.pack.part"));
}

TEST_F(PackFile, ADamagedOrForeignPackIsRefusedWhole) {
  const std::filesystem::path file = Written();
  const std::vector<char> good = Bytes(file);
  struct Case {
    const char* what;
    std::function<void(std::vector<char>&)> damage;
  };
  const Case cases[] = {
      {"truncated", [](std::vector<char>& b) { b.resize(b.size() - 10); }},
      {"trailing bytes", [](std::vector<char>& b) { b.push_back(0); }},
      {"foreign", [](std::vector<char>& b) { b[0] = 'X'; }},
      {"another version", [](std::vector<char>& b) { b[4] = 9; }},
      {"a huge count", [](std::vector<char>& b) { b[11] = 0x7f; }},
      {"empty", [](std::vector<char>& b) { b.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the intact bytes, so the damages do not add up.
    std::vector<char> bytes = good;
    c.damage(bytes);
    Overwrite(file, bytes);
    PreparedArtPack read;
    std::string error;
    EXPECT_FALSE(read.Read(file, error));
    EXPECT_FALSE(error.empty());
    // Nothing is kept from a refused pack, even when the damage is at the end and the first
    // picture could still have been read.
    EXPECT_TRUE(read.pictures.empty());
  }
  PreparedArtPack missing;
  std::string error;
  // A file that does not exist is an ordinary failure too.
  EXPECT_FALSE(missing.Read(dir.Path() / "none.pack", error));
}

TEST_F(PackFile, TheLibraryAnswersFromThePackAndAnSvgOfTheSameNameWins) {
  const std::filesystem::path file = Written();
  LogCapture log;
  ArtLibrary library;
  // The SVG is registered before the pack, so it has to win over a picture that is added later
  // under the same name.
  library.AddSvg("test/other", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
    <rect width="20" height="10" fill="#ffffff"/></svg>)");
  // Both pictures of the pack are counted, including the one the SVG hides.
  EXPECT_EQ(library.AddPreparedPack(file), 2);
  // Width 60 gives height 30, which the blue 100 x 50 level covers; the pixel read below is the
  // centre.
  const auto ladder = library.Get("test/ladder", {60, 0, Fit::Width});
  ASSERT_EQ(ladder->width, 60);
  EXPECT_EQ(At(*ladder, 30, 15), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  const auto other = library.Get("test/other", {20, 10, Fit::Inside});
  // White can only come from the SVG, as the pack's picture of this name is red.
  EXPECT_EQ(At(*other, 10, 5), (std::array<std::uint8_t, 4>{255, 255, 255, 255}));

  // Two bytes are too short for a pack. The library must add nothing, return 0 and log the reason.
  Overwrite(file, {'H', 'H'});
  ArtLibrary refused;
  EXPECT_EQ(refused.AddPreparedPack(file), 0);
  EXPECT_TRUE(log.Contains("Art pack not loaded"));
}

}  // namespace
}  // namespace engine
