#include "prepare/art_preparer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../engine/art/temp_dir.h"
#include "engine/art/image_resize.h"
#include "engine/art/svg_rasterizer.h"
#include "engine/log/log_capture.h"

namespace handhold {
namespace {

// A 300 x 150 picture with an outline, a gradient and half-transparent parts: what shrinking
// could spoil.
constexpr const char* kPicture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="150">
  <defs><linearGradient id="g"><stop offset="0" stop-color="#ffcc00"/>
  <stop offset="1" stop-color="#0044aa"/></linearGradient></defs>
  <rect x="10" y="10" width="280" height="130" rx="30" fill="url(#g)" stroke="#2b2b2b"
        stroke-width="8"/>
  <circle cx="150" cy="75" r="40" fill="#ffffff" fill-opacity="0.5"/>
</svg>)svg";

void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

double MeanDifference(const engine::Image& a, const engine::Image& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
  return sum / static_cast<double>(a.rgba.size());
}

TEST(ArtPreparer, DrawsALadderEveryRequestIsAnsweredFromAndNamesWhatFailed) {
  engine::testing::TempDir dir;
  Write(dir.Path() / "ui" / "badge.svg", kPicture);
  Write(dir.Path() / "broken.svg", "<svg");
  Write(dir.Path() / "notes.txt", "not a picture");
  engine::LogCapture log;
  std::string error;
  const engine::PreparedArtPack pack = PreparePictures(dir.Path(), {}, error);
  EXPECT_NE(error.find("broken"), std::string::npos) << error;
  ASSERT_EQ(pack.pictures.size(), 1u);
  const engine::PreparedPicture& badge = pack.pictures[0];
  EXPECT_EQ(badge.name, "ui/badge");
  EXPECT_DOUBLE_EQ(badge.Aspect(), 2.0);
  // 1.6 pixels per unit, then each a quarter in either side, down to a thumbnail.
  ASSERT_EQ(badge.levels.size(), 3u);
  EXPECT_EQ(badge.levels[0].width, 480);
  EXPECT_EQ(badge.levels[0].height, 240);
  EXPECT_EQ(badge.levels[1].width, 120);
  EXPECT_EQ(badge.levels[2].width, 30);

  // Sizes between the rungs look like the SVG drawn at that size.
  for (int width : {400, 290, 97}) {
    SCOPED_TRACE(width);
    const engine::ArtSize size{width, 0, engine::Fit::Width};
    const engine::Image prepared = badge.Draw(size);
    const engine::Image direct = engine::SvgRasterizer::Rasterize(kPicture, size);
    ASSERT_EQ(prepared.width, direct.width);
    ASSERT_EQ(prepared.height, direct.height);
    // Within a few levels in 255 (the outlines' antialiasing), where a picture grown from the
    // rung below would be blurred by far more.
    EXPECT_LT(MeanDifference(prepared, direct), 4.0);
    const engine::Image grown =
        engine::ResizeImage(badge.levels[2].Unpack(), direct.width, direct.height);
    EXPECT_GT(MeanDifference(grown, direct), 8.0);
  }
}

}  // namespace
}  // namespace handhold
