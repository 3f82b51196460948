#include "content/game/climbing_wall.h"

#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "content/game/game_scene_layout.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/tiled_quad.h"
#include "engine/services/art_service.h"
#include "mountain/game_manager.h"

namespace handhold {

namespace {

// Behind everything else in the world.
constexpr int kWallSortingLayer = -10;
// Rows nearer the view than this many piece heights have their pictures.
constexpr float kLoadMargin = 2 * ClimbingWall::kPieceHeight;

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
  LoadRowsNearView();
}

void ClimbingWall::LateUpdate() {
  LoadRowsNearView();
}

void ClimbingWall::LoadRowsNearView() {
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera == nullptr) return;
  const float viewY = camera->GetTransform().Position().y;
  const float reach = camera->orthographicSize + kLoadMargin;
  auto& art = engine::ArtService::Of(GetEngine());
  for (Row& row : rows) {
    if (row.loaded || std::fabs(row.centreY - viewY) > reach) continue;
    row.loaded = true;
    const engine::TextureHandle texture =
        art.Texture(row.picture, engine::Vec2{kPieceWidth, kPieceHeight});
    for (const auto& piece : row.pieces) {
      if (engine::TiledQuad* quad = piece.Get()) quad->texture = texture;
    }
  }
}

}  // namespace handhold
