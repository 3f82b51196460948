#include "content/game/climbing_wall.h"

#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "content/game/game_scene_layout.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "engine/render/tiled_quad.h"
#include "engine/services/art_service.h"
#include "mountain/game_manager.h"

namespace handhold {

namespace {

// Behind everything else in the world.
constexpr int kWallSortingLayer = -10;
// A row gets its picture once it is this close to the view's edge, and gives it back once it is
// a piece further away, so a climber bobbing at a join never reloads.
constexpr float kLoadMargin = ClimbingWall::kPieceHeight / 4;
constexpr float kUnloadMargin = ClimbingWall::kPieceHeight / 2;

std::string Variant(std::string_view environment, int row, int variants) {
  return fmt::format("backgrounds/background_{}_{}", environment, row % variants + 1);
}

}  // namespace

std::string ClimbingWall::PictureForRow(int row, float bottomY, float iceLayerHeight,
                                        float snowLayerHeight, float summit) {
  const float bottom = bottomY + kPieceHeight * static_cast<float>(row);
  const float top = bottom + kPieceHeight;
  if (bottom >= summit) return Variant("sky", row, 2);
  if (top <= iceLayerHeight) return Variant("dirt", row, 3);
  if (bottom < iceLayerHeight) return Variant("dirt_to_ice", row, 2);
  if (top <= snowLayerHeight) return Variant("ice", row, 3);
  if (bottom < snowLayerHeight) return Variant("ice_to_snow", row, 2);
  return Variant("snow", row, 3);
}

void ClimbingWall::Start() {
  const GameManager* gm = gameManager.Get();
  const float ice = gm != nullptr ? gm->iceLayerHeight : 1e9f;
  const float snow = gm != nullptr ? gm->snowLayerHeight : 1e9f;
  const float summit = GameManager::mountainHeight;
  // A timed climb gets the face up to its summit and a little sky; an endless one a tall face.
  const int count = std::isfinite(summit)
                        ? static_cast<int>(std::ceil((summit - bottomY) / kPieceHeight)) + 2
                        : kEndlessRows;
  rows.reserve(static_cast<size_t>(count));
  for (int row = 0; row < count; ++row) {
    Row r{PictureForRow(row, bottomY, ice, snow, summit),
          bottomY + kPieceHeight * (static_cast<float>(row) + 0.5f),
          {},
          {},
          false};
    for (int column = -kColumns / 2; column <= kColumns / 2; ++column) {
      engine::SceneObject& piece =
          GetEngine().CreateObject(fmt::format("WallPiece{}_{}", row, column), &GetObject());
      piece.GetTransform().SetLocalPosition(
          {kPieceWidth * static_cast<float>(column), r.centreY, 0});
      auto& quad = piece.AddComponent<engine::TiledQuad>();
      quad.size = {kPieceWidth + GameSceneLayout::kSeamOverlap,
                   kPieceHeight + GameSceneLayout::kSeamOverlap};
      quad.sortingLayer = kWallSortingLayer;
      // Mirrored neighbours meet the centre piece edge to edge.
      quad.flipX = column % 2 != 0;
      r.pieces.push_back(&quad);
    }
    rows.push_back(std::move(r));
  }
  UpdateRowsNearView();
}

int ClimbingWall::LoadedRowCount() const {
  int count = 0;
  for (const Row& row : rows) count += row.loaded ? 1 : 0;
  return count;
}

void ClimbingWall::LateUpdate() {
  UpdateRowsNearView();
}

void ClimbingWall::UpdateRowsNearView() {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera == nullptr) return;
  const float viewY = camera->GetTransform().Position().y;
  // Half the piece's height plus the view's: the distance at which the row touches the view.
  const float touching = camera->orthographicSize + kPieceHeight / 2;
  for (Row& row : rows) {
    const float distance = std::fabs(row.centreY - viewY);
    if (!row.loaded && distance <= touching + kLoadMargin) Load(row);
    if (row.loaded && distance > touching + kUnloadMargin) Unload(row);
  }
}

void ClimbingWall::Load(Row& row) {
  auto& art = engine::ArtService::Of(GetEngine());
  row.texture = art.Texture(row.picture, engine::Vec2{kPieceWidth, kPieceHeight} * kResolution);
  // The texture holds the picture now; the library's copy of a screen-sized picture is dead
  // weight (a row that comes back is read from the disk cache).
  art.Library().ForgetImages();
  // Nearest sampling keeps the doubled pixels' flat shapes clean and, on the software renderer,
  // draws a screen-sized piece in half the time of a filtered one.
  if (engine::Renderer* renderer = GetEngine().System<engine::RenderSystem>().GetRenderer()) {
    renderer->Textures().SetScaleMode(row.texture, SDL_ScaleModeNearest);
  }
  row.loaded = true;
  for (const auto& piece : row.pieces) {
    if (engine::TiledQuad* quad = piece.Get()) quad->texture = row.texture;
  }
}

void ClimbingWall::Unload(Row& row) {
  row.loaded = false;
  for (const auto& piece : row.pieces) {
    if (engine::TiledQuad* quad = piece.Get()) quad->texture = {};
  }
  // Another row near the view may show the same picture.
  for (const Row& other : rows) {
    if (other.loaded && other.texture == row.texture) return;
  }
  if (engine::Renderer* renderer = GetEngine().System<engine::RenderSystem>().GetRenderer()) {
    renderer->Textures().Release(row.texture);
  }
  row.texture = {};
}

}  // namespace handhold
