/*
 * Checks the step from library pictures to textures. A texture is looked up by picture name and
 * size; when it is not resident, the picture comes from the library and is uploaded. Get does this
 * at once, Prepare does it for a whole list, and GetIfReady uploads only a picture that has
 * already been fetched, and only if the caller permits it. Library statistics and the texture
 * count show what was really done.
 */
#include "engine/art/art_textures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/art/temp_dir.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr const char* kCoin = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <circle cx="5" cy="5" r="4" fill="#ffd71e"/></svg>)";

// The library and renderer belong to the fixture, so they outlive the ArtTextures that each test
// builds on top of them.
class ArtTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.width = 64, .height = 64, .headless = true});
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the renderer
    // without checking it.
    ASSERT_NE(renderer, nullptr);
    library.AddSvg("pickups/coin", kCoin);
  }
  testing::TempDir dir;
  ArtLibrary library{dir.Path()};
  std::unique_ptr<Renderer> renderer;
};

TEST_F(ArtTexturesTest, UploadsOncePerPictureAndSize) {
  ArtTextures textures(library, renderer->Textures());
  const TextureHandle coin = textures.Get("pickups/coin", {72, 72});
  ASSERT_TRUE(coin.Valid());
  EXPECT_EQ(renderer->Textures().Get(coin)->width, 72);
  EXPECT_EQ(textures.Get("pickups/coin", {72, 72}), coin);
  EXPECT_EQ(library.Stats().drawn, 1);
  EXPECT_EQ(library.Stats().memoryHits, 0);  // found as a texture, the library was not asked
  const TextureHandle bigger = textures.Get("pickups/coin", {144, 144});
  EXPECT_NE(bigger, coin);
  EXPECT_EQ(renderer->Textures().Count(), 2u);
  // An unknown picture gives an invalid handle, not a placeholder texture.
  EXPECT_FALSE(textures.Get("pickups/none", {72, 72}).Valid());
}

TEST_F(ArtTexturesTest, PrepareLeavesEveryRequestResident) {
  ArtTextures textures(library, renderer->Textures());
  textures.Prepare({{"pickups/coin", {30, 30}}, {"pickups/coin", {60, 60}}}, 2);
  // Find only looks, so a valid handle proves that Prepare did the upload.
  EXPECT_TRUE(renderer->Textures().Find(ArtTextures::KeyOf("pickups/coin", {30, 30})).Valid());
  EXPECT_TRUE(renderer->Textures().Find(ArtTextures::KeyOf("pickups/coin", {60, 60})).Valid());
  EXPECT_EQ(library.Stats().drawn, 2);
}

TEST_F(ArtTexturesTest, APrefetchedPictureGoesUpOnlyWhenAnUploadIsAllowed) {
  ArtTextures textures(library, renderer->Textures());
  const ArtSize size{48, 48};
  library.Prefetch({{"pickups/coin", size}});
  // Waits for the worker with a limit, since the checks below need the picture in the library but
  // not yet uploaded.
  for (int i = 0; i < 5000 && !library.IsReady("pickups/coin", size); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_FALSE(textures.GetIfReady("pickups/coin", size, false).Valid()) << "no upload allowed";
  EXPECT_EQ(renderer->Textures().Count(), 0u);
  const TextureHandle coin = textures.GetIfReady("pickups/coin", size, true);
  ASSERT_TRUE(coin.Valid());
  // Permission concerns new uploads only; a resident texture is returned without it.
  EXPECT_EQ(textures.GetIfReady("pickups/coin", size, false), coin) << "resident now";
  EXPECT_FALSE(library.IsReady("pickups/coin", size)) << "the library let go of its copy";
  EXPECT_FALSE(textures.GetIfReady("pickups/coin", {96, 96}, true).Valid()) << "never fetched";
  EXPECT_EQ(library.Stats().drawn, 1);
}

}  // namespace
}  // namespace engine
