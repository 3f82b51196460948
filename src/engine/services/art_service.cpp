#include "engine/services/art_service.h"

#include <cmath>
#include <cstdlib>

#include "engine/art/art_textures.h"
#include "engine/core/engine.h"
#include "engine/platform/content_directory.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace engine {

ArtService::ArtService(Engine& engine)
    : engine_(engine), library_(std::make_unique<ArtLibrary>()) {}

ArtService::~ArtService() = default;

ArtService& ArtService::Of(Engine& engine) {
  return engine.System<ArtService>();
}

int ArtService::Load(const std::filesystem::path& contentArtDirectory,
                     const std::filesystem::path& cacheDirectory) {
  textures_.reset();
  texturesFor_ = nullptr;
  library_ = std::make_unique<ArtLibrary>(cacheDirectory);
  return library_->AddSvgDirectory(contentArtDirectory);
}

ArtTextures* ArtService::Textures() {
  Renderer* renderer = engine_.System<RenderSystem>().GetRenderer();
  if (!renderer) return nullptr;
  // A new renderer (window recreated) has a new texture store: textures must follow it.
  if (!textures_ || texturesFor_ != &renderer->Textures()) {
    textures_ = std::make_unique<ArtTextures>(*library_, renderer->Textures());
    texturesFor_ = &renderer->Textures();
  }
  return textures_.get();
}

ArtSize ArtService::SizeFor(Vec2 worldSize) const {
  // Whole pixels, rounded up to a multiple of 8, so small zoom changes reuse the same texture.
  auto pixels = [this](float units) {
    int p = static_cast<int>(std::ceil(units * pixelsPerUnit_ / 8.0f)) * 8;
    return p < 8 ? 8 : p;
  };
  return ArtSize{pixels(worldSize.x), pixels(worldSize.y), Fit::Inside};
}

TextureHandle ArtService::Texture(std::string_view name, Vec2 worldSize) {
  return Texture(name, SizeFor(worldSize));
}

void ArtService::Prefetch(const std::vector<ArtRequest>& requests) {
  if (Textures() == nullptr) return;
  library_->Prefetch(requests);
}

TextureHandle ArtService::TextureIfReady(std::string_view name, const ArtSize& size) {
  ArtTextures* textures = Textures();
  if (!textures) return {};
  if (const TextureHandle resident = textures->GetIfReady(name, size, false); resident.Valid()) {
    return resident;
  }
  if (uploadsLeft_ > 0) {
    if (const TextureHandle uploaded = textures->GetIfReady(name, size, true); uploaded.Valid()) {
      --uploadsLeft_;
      return uploaded;
    }
  }
  library_->Prefetch({{std::string(name), size}});
  return {};
}

TextureHandle ArtService::Texture(std::string_view name, const ArtSize& size) {
  ArtTextures* textures = Textures();
  if (!textures) return {};
  return textures->Get(name, size);
}

std::filesystem::path ArtService::ContentDirectory() {
  return engine::ContentDirectory::Locate();
}

}  // namespace engine
