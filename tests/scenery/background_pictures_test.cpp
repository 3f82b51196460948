// The pictures the game's background lists: every environment has some, each exists, is one
// piece of the background in shape (9 x 10), and repeats across without a visible seam, so the
// pieces cover a landscape screen edge to edge.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "background_fixture.h"
#include "engine/art/svg_rasterizer.h"

namespace handhold {
namespace {

using BackgroundPicturesTest = test::BackgroundFixture;

std::filesystem::path ArtDirectory() {
  const char* source = std::getenv("HANDHOLD_SOURCE_DIR");
  return std::filesystem::path(source != nullptr ? source : HANDHOLD_TEST_SOURCE_DIR) / "src" /
         "content" / "art";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Mean difference per channel (out of 255) between two columns of pixels.
double ColumnDifference(const engine::Image& image, int a, int b) {
  double sum = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int c = 0; c < 3; ++c) sum += std::abs(image.Pixel(a, y)[c] - image.Pixel(b, y)[c]);
  }
  return sum / (3.0 * image.height);
}

TEST_F(BackgroundPicturesTest, EveryEnvironmentsPicturesArePiecesThatRepeatAcrossWithoutASeam) {
  Begin(GameMode::Infinite);
  using E = MountainEnvironment;
  for (E environment : {E::Sky, E::Dirt, E::Ice, E::DirtToIce, E::Snow, E::IceToSnow}) {
    SCOPED_TRACE(MountainEnvironmentName(environment));
    const std::vector<BackgroundPicture>& pictures = background->PicturesOf(environment);
    ASSERT_FALSE(pictures.empty());
    for (const BackgroundPicture& picture : pictures) {
      SCOPED_TRACE(picture.name);
      const std::string svg = ReadFile(ArtDirectory() / (picture.name + ".svg"));
      ASSERT_FALSE(svg.empty());
      const engine::SvgRasterizer rasterizer(svg);
      ASSERT_TRUE(rasterizer.Ok());
      EXPECT_NEAR(rasterizer.AspectRatio(),
                  background->pictureWidth / BackgroundManager::kPieceHeight, 0.01);
      const engine::Image image = rasterizer.Rasterize({360, 400, engine::Fit::Stretch});
      ASSERT_FALSE(image.Empty());
      // Side by side, the right edge's column meets the left edge's: they must match as well as
      // neighbouring columns inside the picture do.
      const double acrossTheJoin = ColumnDifference(image, image.width - 1, 0);
      const double inside = ColumnDifference(image, image.width / 2, image.width / 2 + 1);
      EXPECT_LE(acrossTheJoin, std::max(3.0, 2 * inside));
    }
  }
}

}  // namespace
}  // namespace handhold
