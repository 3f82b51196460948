/*
 * Connects the picture library, which rasterises, with the textures of whichever renderer is
 * current. Requests pass through Textures(), which builds the texture side on demand and starts
 * again when the renderer's store changes. Textures asked for by world size are remembered in
 * worldSized_, so a change of pixel density can redraw them under their first store key. Requests
 * that must not wait share an upload budget that BeginTick refills.
 */
#include "engine/services/art_service.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/art/art_textures.h"
#include "engine/core/engine.h"
#include "engine/platform/content_directory.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"

namespace engine {

ArtService::ArtService(Engine& engine)
    : engine_(engine), library_(std::make_unique<ArtLibrary>()) {}

ArtService::~ArtService() = default;

ArtService& ArtService::Of(Engine& engine) {
  return engine.System<ArtService>();
}

int ArtService::Load(const std::filesystem::path& contentArtDirectory,
                     const std::filesystem::path& cacheDirectory) {
  // ArtTextures is built on *library_, so it goes before the library is replaced; the next
  // Textures() call makes one on the new library.
  textures_.reset();
  texturesFor_ = nullptr;
  worldSized_.clear();
  library_ = std::make_unique<ArtLibrary>(cacheDirectory);
  // A build without an SVG renderer ships the pictures drawn ahead of time instead.
  int found = 0;
  const std::filesystem::path pack = contentArtDirectory / kPreparedPackName;
  // The error_code overload makes an unreadable path count as no pack instead of throwing.
  if (std::error_code e; std::filesystem::is_regular_file(pack, e)) {
    found = library_->AddPreparedPack(pack);
  }
  // The larger count, not the sum: a picture present both in the pack and as an SVG would
  // otherwise count twice.
  return std::max(found, library_->AddSvgDirectory(contentArtDirectory));
}

// Call this before relying on textures_ or worldSized_, since it may replace the first and empty
// the second. Null means there is no renderer.
ArtTextures* ArtService::Textures() {
  Renderer* renderer = engine_.System<RenderSystem>().GetRenderer();
  if (!renderer) return nullptr;
  // A new renderer (window recreated) has a new texture store: textures must follow it.
  if (!textures_ || texturesFor_ != &renderer->Textures()) {
    textures_ = std::make_unique<ArtTextures>(*library_, renderer->Textures());
    texturesFor_ = &renderer->Textures();
    worldSized_.clear();
  }
  return textures_.get();
}

ArtSize ArtService::SizeFor(Vec2 worldSize) const {
  // Whole pixels, rounded up to a multiple of 8, so small zoom changes reuse the same texture.
  auto pixels = [this](float units) {
    // At 60 pixels per unit, 1.5 units need 90 pixels: 90 / 8 = 11.25, rounded up to 12, gives 96.
    // Zero or negative sizes end at 8.
    int p = static_cast<int>(std::ceil(units * pixelsPerUnit_ / 8.0f)) * 8;
    return p < 8 ? 8 : p;
  };
  return ArtSize{pixels(worldSize.x), pixels(worldSize.y), Fit::Inside};
}

// Looks first for a texture already issued for this name and world size. Its recorded key must be
// used, because after a redraw the key still names the first pixel size. If the store no longer
// has it, the picture is fetched afresh.
TextureHandle ArtService::Texture(std::string_view name, Vec2 worldSize) {
  ArtTextures* textures = Textures();
  if (!textures) return {};
  for (const WorldSized& issued : worldSized_) {
    if (issued.name == name && issued.worldSize == worldSize) {
      if (const TextureHandle found = textures->Store().Find(issued.key); found.Valid()) {
        return found;
      }
    }
  }
  const ArtSize size = SizeFor(worldSize);
  const TextureHandle texture = textures->Get(name, size);
  std::string key = ArtTextures::KeyOf(name, size);
  // Nearby world sizes can round to the same pixels and so the same key: 1.5 and 1.6 units both
  // give 96 at density 60. One record per key keeps a redraw from filling the same texture twice.
  const bool known = std::any_of(worldSized_.begin(), worldSized_.end(),
                                 [&](const WorldSized& issued) { return issued.key == key; });
  if (texture.Valid() && !known) {
    worldSized_.push_back({std::string(name), worldSize, size, std::move(key)});
  }
  return texture;
}

void ArtService::SetPixelsPerUnit(float pixels) {
  // Anything not above 1, NaN included, becomes 1, so SizeFor never multiplies by zero or a
  // negative density.
  const float density = pixels > 1 ? pixels : 1;
  if (density == pixelsPerUnit_) return;
  pixelsPerUnit_ = density;
  RedrawWorldSized();
}

void ArtService::RedrawWorldSized() {
  // Textures() may empty worldSized_ if the renderer has changed; the loop below then finds
  // nothing to redraw.
  if (worldSized_.empty() || Textures() == nullptr) return;
  std::vector<ArtRequest> requests;
  // These point into worldSized_, so that vector must not grow or shrink until the uploads are
  // done. Entry i here belongs to request i.
  std::vector<WorldSized*> changed;
  for (WorldSized& issued : worldSized_) {
    const ArtSize size = SizeFor(issued.worldSize);
    if (size.width == issued.size.width && size.height == issued.size.height) continue;
    requests.push_back({issued.name, size});
    changed.push_back(&issued);
  }
  if (requests.empty()) return;
  // Drawn on the library's workers, then uploaded here: textures belong to this thread.
  library_->Prepare(requests);
  TextureStore& store = textures_->Store();
  for (size_t i = 0; i < requests.size(); ++i) {
    WorldSized& issued = *changed[i];
    const auto image = library_->Get(issued.name, requests[i].size);
    // A picture that could not be drawn keeps its old texture and recorded size, so a later
    // density change tries again.
    if (image->Empty()) continue;
    // The scale mode is read before Create puts a new texture under the key, then set again on the
    // new one.
    const TextureInfo* old = store.Get(store.Find(issued.key));
    const SDL_ScaleMode mode = old ? old->scaleMode : SDL_ScaleModeLinear;
    if (const TextureHandle texture = store.Create(*image, issued.key); texture.Valid()) {
      store.SetScaleMode(texture, mode);
      issued.size = requests[i].size;
    }
    library_->Forget(issued.name, requests[i].size);
  }
  spdlog::info("ArtService: {} pictures redrawn for {:.1f} pixels per world unit", requests.size(),
               pixelsPerUnit_);
}

void ArtService::Prefetch(const std::vector<ArtRequest>& requests) {
  if (Textures() == nullptr) return;
  library_->Prefetch(requests);
}

// Tries the cheapest way first: a resident texture costs no budget, an upload spends one unit only
// if it succeeds, and otherwise the picture is queued for the workers.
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
