// A background piece for this screen, as the web build gets it from the pictures prepared ahead
// of time (unpack the covering size, shrink it to the exact pixels: on the browser's main thread,
// which has no workers) against drawing it from the SVG as the desktop does. The widths are the
// piece (9 units wide) on a 720 x 1280 phone, a 1080 x 1920 one and a 390 x 844 one at three
// pixels a point (1170 x 2532).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/art/image_resize.h"
#include "engine/art/prepared_art.h"
#include "engine/art/svg_rasterizer.h"

namespace engine {
namespace {

const std::string& Background() {
  static const std::string svg = [] {
    std::ifstream in(std::filesystem::path(HANDHOLD_SOURCE_DIR) /
                     "src/content/art/backgrounds/background_dirt_1.svg");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }();
  return svg;
}

// The ladder handhold-prepare makes: 1.6 pixels a unit, then a quarter each time.
const PreparedPicture& Prepared() {
  static const PreparedPicture picture = [] {
    const SvgRasterizer svg(Background());
    PreparedPicture p;
    p.naturalWidth = svg.NaturalWidth();
    p.naturalHeight = svg.NaturalHeight();
    for (double scale = 1.6; scale * p.naturalWidth >= 32; scale /= 4) {
      const int w = static_cast<int>(std::lround(p.naturalWidth * scale));
      const int h = static_cast<int>(std::lround(p.naturalHeight * scale));
      p.levels.push_back(PreparedLevel::Pack(svg.Rasterize({w, h, Fit::Stretch})));
    }
    return p;
  }();
  return picture;
}

void BM_DrawPreparedBackground(benchmark::State& state) {
  const PreparedPicture& picture = Prepared();
  const ArtSize size{static_cast<int>(state.range(0)), 100000, Fit::Width};
  for (auto _ : state) benchmark::DoNotOptimize(picture.Draw(size));
}
BENCHMARK(BM_DrawPreparedBackground)->Arg(720)->Arg(1080)->Arg(1424)->Unit(benchmark::kMillisecond);

// The two halves of it: the zstd frame alone, and the shrink alone.
void BM_UnpackLargestLevel(benchmark::State& state) {
  const PreparedLevel& level = Prepared().levels.front();
  for (auto _ : state) benchmark::DoNotOptimize(level.Unpack());
}
BENCHMARK(BM_UnpackLargestLevel)->Unit(benchmark::kMillisecond);

void BM_ShrinkLargestLevel(benchmark::State& state) {
  const Image largest = Prepared().levels.front().Unpack();
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(std::lround(width * 10.0 / 9.0));
  for (auto _ : state) benchmark::DoNotOptimize(ResizeImage(largest, width, height));
}
BENCHMARK(BM_ShrinkLargestLevel)->Arg(720)->Arg(1080)->Arg(1424)->Unit(benchmark::kMillisecond);

void BM_RasterizeBackgroundSvg(benchmark::State& state) {
  const SvgRasterizer svg(Background());
  const ArtSize size{static_cast<int>(state.range(0)), 100000, Fit::Width};
  for (auto _ : state) benchmark::DoNotOptimize(svg.Rasterize(size));
}
BENCHMARK(BM_RasterizeBackgroundSvg)->Arg(720)->Arg(1080)->Arg(1424)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
