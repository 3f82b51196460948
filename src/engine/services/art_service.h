// ArtService: the game's pictures for components, reachable through ArtService::Of(engine). It
// holds the art library (every SVG under the content folder, plus procedural pictures the game
// adds) with its disk cache in the data directory, and hands out textures of the engine's renderer
// at the pixel size a world size needs on this screen, so pictures stay crisp on any display.
// Without a renderer (headless tests that never draw) textures come back invalid and nothing is
// rasterised.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/art/art_size.h"
#include "engine/core/engine_system.h"
#include "engine/core/vec2.h"
#include "engine/render/texture_handle.h"

namespace engine {

class ArtTextures;
class Engine;

class ArtService : public EngineSystem {
 public:
  explicit ArtService(Engine& engine);
  ~ArtService() override;

  static ArtService& Of(Engine& engine);

  // The pack of pictures drawn ahead of time, in the content's art folder (the web build's).
  static constexpr const char* kPreparedPackName = "pictures.pack";

  // Loads every SVG below `contentArtDirectory` (and the pictures drawn ahead of time, if its
  // kPreparedPackName is there) and caches rasterised pictures in `cacheDirectory` (empty:
  // memory only). Returns the number of pictures found.
  int Load(const std::filesystem::path& contentArtDirectory,
           const std::filesystem::path& cacheDirectory);
  ArtLibrary& Library() { return *library_; }

  // Pixels of the render target per world unit, which the game camera sets when it fits the view.
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // A new density (the window was resized) redraws every texture handed out for a world size at
  // the pixels it now needs, in place: the handles stay, so whatever draws them stays sharp.
  void SetPixelsPerUnit(float pixels);

  // The picture `name` ("climber/climber_body") as a texture `worldSize` world units large on this
  // screen (aspect kept inside that box). Invalid without a renderer or for an unknown name.
  TextureHandle Texture(std::string_view name, Vec2 worldSize);
  // The picture at an exact pixel size.
  TextureHandle Texture(std::string_view name, const ArtSize& size);
  // The pixel size Texture(name, worldSize) asks for.
  ArtSize SizeFor(Vec2 worldSize) const;

  // Pictures wanted soon, fetched on the art library's workers (nothing without a renderer).
  void Prefetch(const std::vector<ArtRequest>& requests);
  // The picture as a texture if it can be had without waiting: resident, or fetched and this
  // tick's one upload still free. Invalid otherwise (it is fetched meanwhile): ask again later.
  TextureHandle TextureIfReady(std::string_view name, const ArtSize& size);
  // Whether textures can be had at all (a renderer is attached).
  bool HasTextures() { return Textures() != nullptr; }

  void BeginTick() override { uploadsLeft_ = kUploadsPerTick; }

  // The folder the game's content ships in (see engine::ContentDirectory).
  static std::filesystem::path ContentDirectory();

 private:
  ArtTextures* Textures();
  void RedrawWorldSized();

  // A texture handed out for a world size, under the store key it was first made with.
  struct WorldSized {
    std::string name;
    Vec2 worldSize;
    ArtSize size;  // the pixels it holds now
    std::string key;
  };

  Engine& engine_;
  std::unique_ptr<ArtLibrary> library_;
  std::unique_ptr<ArtTextures> textures_;
  const void* texturesFor_ = nullptr;  // the texture store textures_ was made for
  float pixelsPerUnit_ = 60;
  std::vector<WorldSized> worldSized_;
  // Uploading a screen-sized picture takes a good part of a frame: one a tick at most.
  static constexpr int kUploadsPerTick = 1;
  int uploadsLeft_ = kUploadsPerTick;
};

}  // namespace engine
