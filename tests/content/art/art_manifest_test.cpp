// The game's pictures against their manifest: every file listed exists, parses and draws, its
// drawing has the shape the manifest says, nothing in the folder is left unlisted, and the
// background pieces of each environment meet their neighbours without a visible join.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/art/svg_rasterizer.h"

namespace {

namespace fs = std::filesystem;

struct Entry {
  std::string file;
  bool ui = false;
  double width = 0, height = 0;  // world units, when not ui
  double pivotX = -1, pivotY = -1;
  std::string purpose;
  int line = 0;
};

fs::path ArtDirectory() {
  const char* source = std::getenv("HANDHOLD_SOURCE_DIR");
  return source ? fs::path(source) / "src" / "content" / "art" : fs::path();
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lines are "file size pivot purpose", where size is "w h" or "ui"; '#' starts a comment line.
std::vector<Entry> ReadManifest(const fs::path& path, std::vector<std::string>& problems) {
  std::vector<Entry> entries;
  std::ifstream in(path);
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream line(text);
    Entry entry;
    entry.line = number;
    std::string size;
    line >> entry.file >> size;
    if (size == "ui") {
      entry.ui = true;
    } else {
      std::istringstream(size) >> entry.width;
      line >> entry.height;
    }
    line >> entry.pivotX >> entry.pivotY;
    std::getline(line >> std::ws, entry.purpose);
    const bool sized = entry.ui || (entry.width > 0 && entry.height > 0);
    const bool pivoted =
        entry.pivotX >= 0 && entry.pivotX <= 1 && entry.pivotY >= 0 && entry.pivotY <= 1;
    if (!line.eof() || !sized || !pivoted || entry.purpose.empty())
      problems.push_back("manifest line " + std::to_string(number) + " is malformed: " + text);
    entries.push_back(entry);
  }
  return entries;
}

class ArtManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory = ArtDirectory();
    if (directory.empty()) GTEST_SKIP() << "HANDHOLD_SOURCE_DIR is not set";
    entries = ReadManifest(directory / "manifest.txt", manifestProblems);
    ASSERT_FALSE(entries.empty()) << "no pictures in " << (directory / "manifest.txt");
  }
  fs::path directory;
  std::vector<Entry> entries;
  std::vector<std::string> manifestProblems;
};

TEST_F(ArtManifest, ListsEveryPictureInTheFolderExactlyOnce) {
  for (const std::string& problem : manifestProblems) ADD_FAILURE() << problem;
  std::set<std::string> listed;
  for (const Entry& entry : entries) {
    EXPECT_TRUE(listed.insert(entry.file).second) << entry.file << " is listed twice";
    EXPECT_TRUE(fs::is_regular_file(directory / entry.file))
        << entry.file << " (manifest line " << entry.line << ") does not exist";
  }
  for (const auto& item : fs::recursive_directory_iterator(directory)) {
    if (item.path().extension() != ".svg") continue;
    const std::string relative = fs::relative(item.path(), directory).generic_string();
    EXPECT_TRUE(listed.count(relative)) << relative << " is not in the manifest";
  }
}

// Every picture parses, draws something, is plain self-contained vector art, and has the
// proportions its world size promises (a mismatch would squash it on screen).
TEST_F(ArtManifest, EveryPictureDrawsAtItsListedShape) {
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.file);
    const std::string svg = ReadFile(directory / entry.file);
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "embedded or linked bitmap";
    EXPECT_EQ(svg.find("href=\"data:"), std::string::npos) << "embedded data";
    const engine::SvgRasterizer picture(svg);
    ASSERT_TRUE(picture.Ok());
    if (!entry.ui) {
      EXPECT_NEAR(picture.AspectRatio(), entry.width / entry.height,
                  0.02 * entry.width / entry.height);
    }
    const engine::Image image = picture.Rasterize({96, 96, engine::Fit::Inside});
    ASSERT_FALSE(image.Empty());
    int visible = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) visible += image.Pixel(x, y)[3] > 128;
    EXPECT_GT(visible, image.width * image.height / 50) << "almost nothing is drawn";
  }
}

// One row of pixels, RGB only.
using Row = std::vector<int>;

Row PixelRow(const engine::Image& image, int y, bool reversed = false) {
  Row row;
  for (int i = 0; i < image.width; ++i) {
    const int x = reversed ? image.width - 1 - i : i;
    for (int c = 0; c < 3; ++c) row.push_back(image.Pixel(x, y)[c]);
  }
  return row;
}

double MeanDifference(const Row& a, const Row& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / a.size();
}

// A background piece "background_<environment>_<n>.svg" as seen at its two edges.
struct Piece {
  std::string name;
  std::string bottom, top;  // environment at each edge
  engine::Image image;
};

TEST_F(ArtManifest, BackgroundPiecesJoinTheirNeighboursSeamlessly) {
  const std::map<std::string, std::pair<std::string, std::string>> edges = {
      {"dirt", {"dirt", "dirt"}},       {"ice", {"ice", "ice"}},
      {"snow", {"snow", "snow"}},       {"sky", {"sky", "sky"}},
      {"dirt_to_ice", {"dirt", "ice"}}, {"ice_to_snow", {"ice", "snow"}}};
  std::vector<Piece> pieces;
  for (const Entry& entry : entries) {
    const std::string stem = fs::path(entry.file).stem().string();
    const std::string prefix = "background_";
    if (stem.rfind(prefix, 0) != 0) continue;
    const std::string environment =
        stem.substr(prefix.size(), stem.find_last_of('_') - prefix.size());
    const auto found = edges.find(environment);
    ASSERT_NE(found, edges.end()) << entry.file << ": unknown environment " << environment;
    pieces.push_back({stem, found->second.first, found->second.second,
                      engine::SvgRasterizer::Rasterize(ReadFile(directory / entry.file),
                                                       {90, 160, engine::Fit::Stretch})});
    ASSERT_FALSE(pieces.back().image.Empty()) << entry.file;
  }
  std::set<std::string> environments;
  for (const Piece& piece : pieces) environments.insert(piece.bottom);
  EXPECT_EQ(environments, (std::set<std::string>{"dirt", "ice", "snow", "sky"}));

  // Wherever the top of `lower` can meet the bottom of `upper`, the pixel rows on either side of
  // the join must match. A piece turned half a turn shows its top edge, mirrored, at its bottom.
  constexpr double kTolerance = 2.0;  // mean difference per channel, out of 255
  for (const Piece& lower : pieces) {
    for (const Piece& upper : pieces) {
      const int last = upper.image.height - 1;
      if (upper.bottom == lower.top) {
        EXPECT_LE(MeanDifference(PixelRow(lower.image, 0), PixelRow(upper.image, last)), kTolerance)
            << upper.name << " above " << lower.name;
      }
      if (upper.top == lower.top && upper.name != lower.name) {
        EXPECT_LE(MeanDifference(PixelRow(lower.image, 0), PixelRow(upper.image, 0, true)),
                  kTolerance)
            << upper.name << " turned half a turn, above " << lower.name;
      }
    }
  }
}

}  // namespace
