// What the art costs at start-up: the game's own SVG pictures at phone sizes (1080 x 1920, so 120
// pixels a world unit) and full-screen procedural backgrounds, drawn cold (empty cache) or loaded
// warm (second start-up), one by one or on worker threads. Also raw cache files against PNG.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/art/art_cache.h"
#include "engine/art/art_library.h"
#include "engine/art/cairo_image.h"
#include "engine/art/linear_gradient.h"
#include "engine/art/rock_texture.h"

namespace engine {
namespace {

constexpr int kPictures = 40;

std::filesystem::path BenchDir(const char* name) {
  return std::filesystem::temp_directory_path() /
         ("handhold-art-bench-" + std::to_string(::getpid())) / name;
}

// Sprite sizes in pixels at 120 px a unit: body 1.6, hands 0.7, rocks up to 1.3, birds 1.2,
// coins 0.6, herbs 0.8, powerups 0.9.
int SideFor(const std::string& name) {
  if (name.starts_with("climber/hand")) return 84;
  if (name.starts_with("climber/")) return 192;
  if (name.starts_with("hazards/rock")) return 156;
  if (name.starts_with("hazards/bird")) return 144;
  if (name.starts_with("pickups/coin")) return 72;
  if (name.starts_with("pickups/")) return 108;
  if (name.starts_with("ui/")) return 240;
  return 128;
}

struct SvgSet {
  std::vector<std::pair<std::string, std::string>> pictures;  // name, SVG text
  std::vector<ArtRequest> requests;
};

const SvgSet& GameSvgs() {
  static const SvgSet set = [] {
    SvgSet s;
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root =
        std::filesystem::path(HANDHOLD_SOURCE_DIR) / "src/content/art";
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->path().extension() == ".svg") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (size_t i = 0; i < files.size() && s.pictures.size() < kPictures; ++i) {
      std::filesystem::path name = std::filesystem::relative(files[i], root);
      name.replace_extension();
      std::ifstream in(files[i], std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      const int side = SideFor(name.generic_string());
      s.pictures.emplace_back(name.generic_string(), std::move(text));
      s.requests.push_back({name.generic_string(), {side, side, Fit::Inside}});
    }
    return s;
  }();
  return set;
}

// The four environment strips and the sky, as full-screen procedural pieces.
void AddBackgrounds(ArtLibrary& library, std::vector<ArtRequest>& requests) {
  const RockTexture rocks[] = {
      {.seed = 1, .levels = 4},
      {.seed = 2, .light = Rgba8::FromRgb(0xBFEFFF), .dark = Rgba8::FromRgb(0x7FC8E8), .levels = 4},
      {.seed = 3, .light = Rgba8::FromRgb(0xF4F8FF), .dark = Rgba8::FromRgb(0xB8C8E0), .levels = 4},
  };
  for (int i = 0; i < 3; ++i) {
    const std::string name = "background/rock_" + std::to_string(i);
    library.AddProcedural(name, ProceduralArt::From(rocks[i]));
    requests.push_back({name, {1080, 1920, Fit::Stretch}});
  }
  library.AddProcedural(
      "background/sky",
      ProceduralArt::From(
          LinearGradient{.stops = {{0, Rgba8::FromRgb(0x3C7DD9)}, {1, Rgba8::FromRgb(0x9FD8FF)}}}));
  requests.push_back({"background/sky", {1080, 1920, Fit::Stretch}});
}

std::vector<ArtRequest> Fill(ArtLibrary& library, bool backgrounds) {
  const SvgSet& svgs = GameSvgs();
  for (const auto& [name, text] : svgs.pictures) library.AddSvg(name, text);
  std::vector<ArtRequest> requests = svgs.requests;
  if (backgrounds) AddBackgrounds(library, requests);
  return requests;
}

void Load(ArtLibrary& library, const std::vector<ArtRequest>& requests, int threads) {
  if (threads == 1) {
    for (const ArtRequest& r : requests) benchmark::DoNotOptimize(library.Get(r.name, r.size));
  } else {
    library.Prepare(requests, threads);
  }
}

// range(0): worker threads (1: plain Get one by one); range(1): with full-screen backgrounds.
void BM_ColdStart(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("cold");
  if (GameSvgs().pictures.empty()) return state.SkipWithError("no SVG pictures in src/content/art");
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    ArtLibrary library(dir);
    const std::vector<ArtRequest> requests = Fill(library, state.range(1));
    state.ResumeTiming();
    Load(library, requests, static_cast<int>(state.range(0)));
    state.counters["pictures"] = static_cast<double>(requests.size());
  }
  std::filesystem::remove_all(dir);
}

void BM_WarmStart(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("warm");
  if (GameSvgs().pictures.empty()) return state.SkipWithError("no SVG pictures in src/content/art");
  {
    ArtLibrary library(dir);
    Load(library, Fill(library, state.range(1)), 0);
  }
  for (auto _ : state) {
    ArtLibrary library(dir);
    const std::vector<ArtRequest> requests = Fill(library, state.range(1));
    Load(library, requests, static_cast<int>(state.range(0)));
    if (library.Stats().drawn != 0) return state.SkipWithError("warm start drew pictures");
  }
  std::filesystem::remove_all(dir);
}

void StartArgs(benchmark::internal::Benchmark* b) {
  for (int backgrounds : {0, 1})
    for (int threads : {1, 2, 4, 8}) b->Args({threads, backgrounds});
  b->ArgNames({"threads", "backgrounds"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_ColdStart)->Apply(StartArgs);
BENCHMARK(BM_WarmStart)->Apply(StartArgs);

// The cache's file format against PNG, for a full-screen texture and a flat-art sprite.
Image SamplePicture(int side) {
  if (side >= 1000) return RockTexture{.seed = 5, .levels = 4}.Draw(1080, 1920);
  ArtLibrary library;
  for (const auto& [name, text] : GameSvgs().pictures) library.AddSvg(name, text);
  return *library.Get(GameSvgs().requests.front().name, {side, side});
}

void BM_LoadRawCacheFile(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("raw");
  const ArtCache cache(dir);
  const ArtKey key = ArtKey::For("bench", {static_cast<int>(state.range(0)), 0});
  cache.Store(key, SamplePicture(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(cache.Load(key));
  state.counters["file_kB"] = std::filesystem::file_size(cache.PathFor(key)) / 1024.0;
  std::filesystem::remove_all(dir);
}

void BM_LoadPngFile(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("png");
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "picture.png";
  cairo_surface_t* surface = CairoSurfaceFromImage(SamplePicture(static_cast<int>(state.range(0))));
  cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  for (auto _ : state) {
    cairo_surface_t* loaded = cairo_image_surface_create_from_png(path.c_str());
    benchmark::DoNotOptimize(ImageFromCairoSurface(loaded));
    cairo_surface_destroy(loaded);
  }
  state.counters["file_kB"] = std::filesystem::file_size(path) / 1024.0;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadRawCacheFile)->Arg(192)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPngFile)->Arg(192)->Arg(1080)->Unit(benchmark::kMillisecond);

// Drawing one procedural piece: a tileable terrain square and a full-screen strip.
void BM_DrawRockTexture(benchmark::State& state) {
  const RockTexture rock{.seed = 4, .levels = 4};
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(rock.Draw(w, h));
}
BENCHMARK(BM_DrawRockTexture)->Args({512, 512})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
