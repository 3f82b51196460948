// What the art costs at start-up: the game's own SVG pictures (its art manifest) at the sizes a
// 1080 x 1920 phone shows them, drawn cold (empty cache) or loaded warm (second start-up), one by
// one or on worker threads. Also raw cache files against PNG, and one procedural texture.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/art/art_cache.h"
#include "engine/art/art_library.h"
#include "engine/art/cairo_image.h"
#include "engine/art/hash64.h"
#include "engine/art/rock_texture.h"
#include "engine/art/svg_rasterizer.h"

namespace engine {
namespace {

constexpr int kSpritePictures = 40;
constexpr double kPixelsPerUnit = 1080.0 / 9.0;  // a 1080 x 1920 phone shows 9 x 16 units

std::filesystem::path BenchDir(const char* name) {
  return std::filesystem::temp_directory_path() /
         ("handhold-art-bench-" + std::to_string(::getpid())) / name;
}

std::filesystem::path ArtRoot() {
  return std::filesystem::path(HANDHOLD_SOURCE_DIR) / "src/content/art";
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

struct PictureSet {
  std::vector<std::pair<std::string, std::string>> pictures;  // name, SVG text
  std::vector<ArtRequest> requests;
};

// Every picture of the manifest at the size a 1080 x 1920 screen shows it: world sizes at 120
// pixels a unit, interface art at its own size.
const PictureSet& Manifest() {
  static const PictureSet set = [] {
    PictureSet s;
    std::ifstream manifest(ArtRoot() / "manifest.txt");
    for (std::string line; std::getline(manifest, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string file, size;
      fields >> file >> size;
      std::string text = ReadFile(ArtRoot() / file);
      if (text.empty()) continue;
      ArtSize request{0, 0, Fit::Inside};
      if (size == "ui") {
        const SvgRasterizer picture(text);
        request.width = static_cast<int>(std::lround(picture.NaturalWidth()));
        request.height = static_cast<int>(std::lround(picture.NaturalHeight()));
      } else {
        double width = 0, height = 0;
        std::istringstream(size) >> width;
        fields >> height;
        request.width = static_cast<int>(std::lround(width * kPixelsPerUnit));
        request.height = static_cast<int>(std::lround(height * kPixelsPerUnit));
      }
      std::string name = file.substr(0, file.size() - 4);  // without ".svg"
      s.requests.push_back({name, request});
      s.pictures.emplace_back(std::move(name), std::move(text));
    }
    return s;
  }();
  return set;
}

// range(1) 0: the first 40 sprites (no full-screen backgrounds); 1: the whole manifest.
std::vector<ArtRequest> Fill(ArtLibrary& library, bool everything) {
  const PictureSet& all = Manifest();
  for (const auto& [name, text] : all.pictures) library.AddSvg(name, text);
  if (everything) return all.requests;
  std::vector<ArtRequest> sprites;
  for (const ArtRequest& r : all.requests) {
    if (!r.name.starts_with("backgrounds/") && sprites.size() < kSpritePictures) {
      sprites.push_back(r);
    }
  }
  return sprites;
}

void Load(ArtLibrary& library, const std::vector<ArtRequest>& requests, int threads) {
  if (threads == 1) {
    for (const ArtRequest& r : requests) benchmark::DoNotOptimize(library.Get(r.name, r.size));
  } else {
    library.Prepare(requests, threads);
  }
}

// range(0): worker threads (1: plain Get one by one); range(1): which pictures (see Fill).
void BM_ColdStart(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("cold");
  if (Manifest().pictures.empty()) return state.SkipWithError("no manifest in src/content/art");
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
  if (Manifest().pictures.empty()) return state.SkipWithError("no manifest in src/content/art");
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
  for (int everything : {0, 1})
    for (int threads : {1, 2, 4, 8}) b->Args({threads, everything});
  b->ArgNames({"threads", "whole_manifest"})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_ColdStart)->Apply(StartArgs);
BENCHMARK(BM_WarmStart)->Apply(StartArgs);

// One start-up as a fresh process meets it (nothing faulted in, nothing warmed): run each alone,
// cold first, e.g. --benchmark_filter='BM_FreshCold/whole_manifest:1/threads:0/' and then
// --benchmark_filter='BM_FreshWarm/whole_manifest:1/threads:0/'. The cache stays in the temporary
// directory between the two runs. threads:0 is one worker per core.
std::filesystem::path FreshDir() {
  return std::filesystem::temp_directory_path() / "handhold-art-bench-fresh";
}

void BM_FreshCold(benchmark::State& state) {
  std::filesystem::remove_all(FreshDir());
  Manifest();  // reading the bench's own list is not part of a start-up
  for (auto _ : state) {
    ArtLibrary library(FreshDir());
    Load(library, Fill(library, state.range(0)), static_cast<int>(state.range(1)));
  }
}

void BM_FreshWarm(benchmark::State& state) {
  if (!std::filesystem::exists(FreshDir())) return state.SkipWithError("run BM_FreshCold first");
  Manifest();
  for (auto _ : state) {
    ArtLibrary library(FreshDir());
    Load(library, Fill(library, state.range(0)), static_cast<int>(state.range(1)));
    if (library.Stats().drawn != 0)
      return state.SkipWithError("run BM_FreshCold with the same set first");
  }
}
void FreshArgs(benchmark::internal::Benchmark* b) {
  for (int everything : {0, 1})
    for (int threads : {1, 0}) b->Args({everything, threads});
  b->ArgNames({"whole_manifest", "threads"})->Iterations(1)->Unit(benchmark::kMillisecond);
  b->UseRealTime();
}
BENCHMARK(BM_FreshCold)->Apply(FreshArgs);
BENCHMARK(BM_FreshWarm)->Apply(FreshArgs);

// The cache's file format against uncompressed rows and PNG, for a full-screen background and a
// sprite of the game.
Image SamplePicture(int side) {
  ArtLibrary library;
  Fill(library, true);
  if (side >= 1000) return *library.Get("backgrounds/background_dirt_1", {1080, 1920});
  return *library.Get("climber/climber_body", {side, side});
}

void BM_LoadCacheFile(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("cache");
  const ArtCache cache(dir);
  const ArtKey key = ArtKey::For("bench", {static_cast<int>(state.range(0)), 0});
  cache.Store(key, SamplePicture(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(cache.Load(key));
  state.counters["file_kB"] = std::filesystem::file_size(cache.PathFor(key)) / 1024.0;
  std::filesystem::remove_all(dir);
}

void BM_StoreCacheFile(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("store");
  const ArtCache cache(dir);
  const ArtKey key = ArtKey::For("bench", {static_cast<int>(state.range(0)), 0});
  const Image picture = SamplePicture(static_cast<int>(state.range(0)));
  for (auto _ : state) cache.Store(key, picture);
  std::filesystem::remove_all(dir);
}

// The alternative the cache does not take: the rows uncompressed, checked by a hash of their own.
void BM_LoadUncompressedFile(benchmark::State& state) {
  const std::filesystem::path dir = BenchDir("uncompressed");
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "picture.rgba";
  const Image picture = SamplePicture(static_cast<int>(state.range(0)));
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(picture.rgba.data()),
             static_cast<std::streamsize>(picture.rgba.size()));
  const std::uint64_t expected = Hash64(picture.rgba.data(), picture.rgba.size());
  for (auto _ : state) {
    Image loaded = Image::Blank(picture.width, picture.height);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::setvbuf(file, nullptr, _IONBF, 0);
    benchmark::DoNotOptimize(std::fread(loaded.rgba.data(), 1, loaded.rgba.size(), file));
    std::fclose(file);
    if (Hash64(loaded.rgba.data(), loaded.rgba.size()) != expected) state.SkipWithError("hash");
  }
  state.counters["file_kB"] = std::filesystem::file_size(path) / 1024.0;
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
BENCHMARK(BM_LoadCacheFile)->Arg(192)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreCacheFile)->Arg(192)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadUncompressedFile)->Arg(192)->Arg(1080)->Unit(benchmark::kMillisecond);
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
