/*
 * Follows a picture through the library: a name is registered with its SVG text or drawing
 * function, and a request is answered from memory, then from the disk cache, and only then by
 * drawing. The statistics and a counter inside the drawing function show which of these happened.
 * Several libraries opened on one directory play the part of successive start-ups. Prepare and
 * Prefetch do the same work on other threads, and the tests check that duplicates are drawn once
 * and that failures give empty pictures and log messages.
 */
#include "engine/art/art_library.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/art/noise_texture.h"
#include "engine/art/temp_dir.h"
#include "engine/log/log_capture.h"

namespace engine {
namespace {

// The margin of 2 leaves the square covering 2 to 8 on both axes, so pixel (5, 5) is red at
// natural size.
constexpr const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect x="2" y="2" width="6" height="6" fill="#ff0000"/></svg>)";

// A procedural picture that counts how often it is really drawn.
ProceduralArt CountingArt(std::atomic<int>& draws, std::string recipe = "counting v1") {
  // The counter is held by reference and must outlive each library that uses this art. It is
  // atomic because drawing may happen on a worker thread. The recipe text stands for the content:
  // changing it makes the picture count as a different one.
  return ProceduralArt{std::move(recipe), [&draws](int w, int h) {
                         ++draws;
                         // The fixed seed makes repeated drawings of one size identical, so pixels
                         // can be compared.
                         return NoiseTexture{.seed = 3}.Draw(w, h);
                       }};
}

class ArtLibraryTest : public ::testing::Test {
 protected:
  // The path stays the same throughout a test, so a second library finds what the first one
  // stored.
  std::filesystem::path CacheDir() const { return dir.Path() / "cache" / "art"; }
  testing::TempDir dir;
  std::atomic<int> draws{0};
};

TEST_F(ArtLibraryTest, SecondStartUpLoadsInsteadOfDrawing) {
  std::vector<std::uint8_t> first;
  {
    // The inner scope ends the first run. Its destructor has to finish any cache writes still
    // pending, as the second library loads both files without a flush in between.
    ArtLibrary library(CacheDir());
    library.AddSvg("square", kSquare);
    library.AddProcedural("dust", CountingArt(draws));
    // The pixels are copied out because they are compared after this library is gone.
    first = library.Get("square", {40, 40, Fit::Inside})->rgba;
    library.Get("dust", {32, 16, Fit::Stretch});
    EXPECT_EQ(library.Stats().drawn, 2);
    EXPECT_EQ(library.Stats().loaded, 0);
    // Asked again in the same run: the copy in memory.
    library.Get("square", {40, 40, Fit::Inside});
    EXPECT_EQ(library.Stats().memoryHits, 1);
  }
  ArtLibrary library(CacheDir());
  library.AddSvg("square", kSquare);
  library.AddProcedural("dust", CountingArt(draws));
  EXPECT_EQ(library.Get("square", {40, 40, Fit::Inside})->rgba, first);
  const auto dust = library.Get("dust", {32, 16, Fit::Stretch});
  EXPECT_EQ(dust->width, 32);
  EXPECT_EQ(dust->height, 16);
  EXPECT_EQ(library.Stats().drawn, 0);
  EXPECT_EQ(library.Stats().loaded, 2);
  // The one drawing is from the first library; the second never called the function.
  EXPECT_EQ(draws, 1);
}

TEST_F(ArtLibraryTest, ACorruptCacheFileIsDrawnAgain) {
  {
    ArtLibrary library(CacheDir());
    library.AddProcedural("dust", CountingArt(draws));
    library.Get("dust", {16, 16, Fit::Stretch});
  }
  for (const auto& entry : std::filesystem::directory_iterator(CacheDir())) {
    // Opening for both reading and writing keeps the contents, so only two bytes in the middle
    // change and the length stays right.
    std::fstream file(entry.path(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(entry.path()) / 2));
    file.put('\x55').put('\x66');
  }
  ArtLibrary library(CacheDir());
  library.AddProcedural("dust", CountingArt(draws));
  LogCapture log;
  EXPECT_FALSE(library.Get("dust", {16, 16, Fit::Stretch})->Empty());
  EXPECT_EQ(draws, 2);
  EXPECT_TRUE(log.Contains("is damaged"));
  // Redrawn and stored again, so the next start-up loads it.
  library.FlushCacheWrites();
  ArtLibrary third(CacheDir());
  third.AddProcedural("dust", CountingArt(draws));
  third.Get("dust", {16, 16, Fit::Stretch});
  // Still two: one drawing before the damage and one after it, with the third library loading the
  // repaired file.
  EXPECT_EQ(draws, 2);
}

TEST_F(ArtLibraryTest, ANewSizeOrChangedContentIsDrawnAfresh) {
  ArtLibrary library(CacheDir());
  library.AddProcedural("dust", CountingArt(draws));
  library.Get("dust", {16, 16, Fit::Stretch});
  library.Get("dust", {32, 16, Fit::Stretch});
  EXPECT_EQ(draws, 2);
  // Registering a name again replaces its art. The size was already drawn with the old recipe, so
  // a third drawing proves that neither memory nor disk answered with the old picture.
  library.AddProcedural("dust", CountingArt(draws, "counting v2"));
  library.Get("dust", {16, 16, Fit::Stretch});
  EXPECT_EQ(draws, 3);
  // An edited SVG under the same name shows the edit, not the cached old picture.
  library.AddSvg("square", kSquare);
  // Index 0 is the red channel: 255 for the red square, 0 once the blue one has replaced it.
  EXPECT_EQ(library.Get("square", {10, 10, Fit::Inside})->Pixel(5, 5)[0], 255);
  library.AddSvg("square", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
    <rect width="10" height="10" fill="#0000ff"/></svg>)");
  EXPECT_EQ(library.Get("square", {10, 10, Fit::Inside})->Pixel(5, 5)[0], 0);
}

TEST_F(ArtLibraryTest, UnknownAndBrokenPicturesAreEmptyAndLogged) {
  ArtLibrary library(CacheDir());
  library.AddSvg("broken", "<svg");
  LogCapture log;
  // Callers get an empty picture rather than a null pointer, so they may look at the result
  // without a check for null.
  const auto missing = library.Get("nowhere", {8, 8});
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->Empty());
  EXPECT_TRUE(log.Contains("\"nowhere\" is not in the library"));
  EXPECT_TRUE(library.Get("broken", {8, 8})->Empty());
  EXPECT_TRUE(log.Contains("\"broken\" could not be drawn"));
  EXPECT_EQ(library.Stats().failed, 2);
  log.Clear();
  // The log was cleared and the size is new, so these messages can only come from Prepare.
  library.Prepare({{"broken", {9, 9}}, {"nowhere", {9, 9}}});
  EXPECT_TRUE(log.Contains("\"broken\" could not be drawn at 9x9"));
  EXPECT_TRUE(log.Contains("\"nowhere\" is not in the library"));
  // The directory may be absent or empty; both mean that no failed picture was stored.
  EXPECT_FALSE(std::filesystem::exists(CacheDir()) &&
               !std::filesystem::is_empty(CacheDir()));  // nothing cached for failures
}

TEST_F(ArtLibraryTest, PrepareOnThreadsMatchesDrawingOneByOne) {
  std::vector<ArtRequest> requests;
  ArtLibrary parallel(CacheDir());
  // Without a directory this library has to draw everything itself, which makes it an independent
  // reference for the pixels.
  ArtLibrary serial;  // memory only
  for (int i = 0; i < 12; ++i) {
    const std::string name = "noise" + std::to_string(i);
    for (ArtLibrary* library : {&parallel, &serial}) {
      library->AddProcedural(
          name, ProceduralArt::From(NoiseTexture{.seed = static_cast<std::uint32_t>(i)}));
      library->AddSvg("square", kSquare);
    }
    // The widths run from 24 to 35, so each noise picture has its own size as well as its own
    // seed.
    requests.push_back({name, {24 + i, 24, Fit::Stretch}});
  }
  requests.push_back({"square", {30, 30, Fit::Inside}});
  requests.push_back({"square", {30, 30, Fit::Inside}});  // asked twice, drawn once
  parallel.Prepare(requests, 4);
  // Twelve noise pictures and one square: the repeated request adds nothing.
  EXPECT_EQ(parallel.Stats().drawn, 13);
  for (const ArtRequest& request : requests) {
    EXPECT_EQ(parallel.Get(request.name, request.size)->rgba,
              serial.Get(request.name, request.size)->rgba)
        << request.name;
  }
  // One hit for each of the 14 requests in the loop above, the repeated square included. Prepare
  // itself counted none.
  EXPECT_EQ(parallel.Stats().memoryHits, 14);
  EXPECT_EQ(parallel.Stats().drawn, 13);
}

// Polls until the library holds the picture, as a game asks frame after frame.
bool BecomesReady(ArtLibrary& library, std::string_view name, const ArtSize& size) {
  // Gives up after 5000 tries of at least a millisecond each, so a picture that never arrives
  // fails the test instead of hanging it.
  for (int i = 0; i < 5000; ++i) {
    if (library.IsReady(name, size)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(ArtLibraryTest, PicturesFetchedAheadAreReadyWithoutWaitingAndDrawnOnce) {
  ArtLibrary library(CacheDir());
  library.AddSvg("square", kSquare);
  library.AddProcedural("dust", CountingArt(draws));
  const ArtSize small{20, 20, Fit::Inside}, dust{64, 32, Fit::Stretch};
  EXPECT_FALSE(library.IsReady("square", small));
  // The square is asked for twice within one call and the dust again in the next; neither may
  // start a second drawing.
  library.Prefetch({{"square", small}, {"dust", dust}, {"square", small}});
  library.Prefetch({{"dust", dust}});  // already on its way
  ASSERT_TRUE(BecomesReady(library, "square", small));
  const std::vector<std::uint8_t> fetched = library.Get("dust", dust)->rgba;  // may still wait
  EXPECT_TRUE(library.IsReady("dust", dust));
  // Must be checked before the comparison below, which calls the counting function itself and
  // raises the counter to 2.
  EXPECT_EQ(draws.load(), 1);
  EXPECT_EQ(library.Stats().drawn, 2);
  EXPECT_EQ(fetched, CountingArt(draws).draw(64, 32).rgba) << "the same pixels as drawn here";
  // Forgotten, a picture is fetched again (from the disk cache) the next time it is asked for.
  library.Forget("square", small);
  EXPECT_FALSE(library.IsReady("square", small));
  library.Prefetch({{"square", small}});
  ASSERT_TRUE(BecomesReady(library, "square", small));
  // The second fetch of the square was a load, so the number drawn has not moved. Forget drops the
  // copy in memory and leaves the file alone.
  EXPECT_EQ(library.Stats().drawn, 2);
  EXPECT_EQ(library.Stats().loaded, 1);
}

TEST_F(ArtLibraryTest, APictureThatFailsOnAWorkerIsLoggedOnceAndNotFetchedAgain) {
  // Declared before the library, so it is listening before a worker can log and is removed only
  // after the library has gone.
  LogCapture log;
  ArtLibrary library;
  library.AddSvg("broken", "<svg");
  library.Prefetch({{"broken", {10, 10}}, {"missing", {10, 10}}});
  // An unknown name is reported by Prefetch itself, so nothing has to be waited for.
  EXPECT_TRUE(log.Contains(spdlog::level::err, "\"missing\" is not in the library"));
  // A failed drawing also counts as ready. Otherwise a game polling for it would wait for ever.
  ASSERT_TRUE(BecomesReady(library, "broken", {10, 10}));
  EXPECT_TRUE(library.Get("broken", {10, 10})->Empty());
  // Asking again must not retry the drawing; the failure count below would then be 3.
  library.Prefetch({{"broken", {10, 10}}});
  EXPECT_EQ(library.Stats().failed, 2) << "the unknown name and the one broken drawing";
}

TEST_F(ArtLibraryTest, ReadsEverySvgUnderADirectoryByItsPath) {
  const auto art = dir.Path() / "art";
  std::filesystem::create_directories(art / "hazards");
  std::ofstream(art / "coin.svg") << kSquare;
  std::ofstream(art / "hazards" / "bird_1.svg") << kSquare;
  std::ofstream(art / "notes.txt") << "not a picture";
  ArtLibrary library(CacheDir());
  // Names are paths relative to the directory, with forward slashes and without the extension.
  // Files that are not SVG are passed over and not counted.
  EXPECT_EQ(library.AddSvgDirectory(art), 2);
  EXPECT_TRUE(library.Has("coin"));
  EXPECT_TRUE(library.Has("hazards/bird_1"));
  EXPECT_FALSE(library.Has("notes"));
  EXPECT_EQ(library.Get("hazards/bird_1", {20, 20})->width, 20);
  LogCapture log;
  EXPECT_EQ(library.AddSvgDirectory(dir.Path() / "nowhere"), 0);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "could not be read"));
}

}  // namespace
}  // namespace engine
