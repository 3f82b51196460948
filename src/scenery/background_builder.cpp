/*
 * Builds the background's object tree: a root carrying the BackgroundManager and, beneath it, one
 * object per piece with a TiledQuad and a BackgroundPlane. The manager's picture lists are filled
 * from a table, by name only, with no texture loaded here. The pieces are made from the bottom up
 * and registered in that order, which the manager's queue depends on.
 */
#include "scenery/background_builder.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/tiled_quad.h"
#include "scenery/background_manager.h"
#include "scenery/background_plane.h"

namespace handhold {

namespace {

// One environment's pictures, numbered from 1: "ice" with 3 gives background_ice_1 to
// background_ice_3. The pointer to member lets one loop fill every list.
struct PictureSet {
  const char* environment;  // as in the art's file names
  int count;
  std::vector<BackgroundPicture> BackgroundManager::*list;
};

constexpr std::array<PictureSet, 6> kPictures = {{
    {"dirt", 3, &BackgroundManager::dirtTextures},
    {"ice", 3, &BackgroundManager::iceTextures},
    {"dirt_to_ice", 2, &BackgroundManager::dirtToIceTextures},
    {"snow", 3, &BackgroundManager::snowTextures},
    {"ice_to_snow", 2, &BackgroundManager::iceToSnowTextures},
    {"sky", 2, &BackgroundManager::skyTextures},
}};

}  // namespace

BackgroundManager& BuildBackground(engine::Scene& scene, const BackgroundSettings& settings) {
  engine::Engine& engine = scene.GetEngine();
  engine::SceneObject& root = scene.CreateObject("Background");
  root.GetTransform().SetPosition(settings.position);
  auto& manager = root.AddComponent<BackgroundManager>();
  for (const PictureSet& set : kPictures) {
    for (int i = 1; i <= set.count; ++i) {
      (manager.*set.list)
          .push_back({fmt::format("backgrounds/background_{}_{}", set.environment, i), {}});
    }
  }
  const float across = static_cast<float>(settings.picturesAcross);
  for (int i = 0; i < settings.pieces; ++i) {
    engine::SceneObject& piece = engine.CreateObject(fmt::format("BackgroundPlane{}", i), &root);
    // Four pieces stand at -10, 0, 10 and 20, so one waits below the root.
    piece.GetTransform().SetLocalPosition(
        {0, (static_cast<float>(i) - 1) * BackgroundManager::kPieceHeight, 0});
    auto& quad = piece.AddComponent<engine::TiledQuad>();
    // Only the quad grows by the overlap; the spacing stays at the piece height, which is what
    // makes neighbours overlap.
    quad.size = {manager.pictureWidth * across + settings.seamOverlap,
                 BackgroundManager::kPieceHeight + settings.seamOverlap};
    quad.tiling = {across, 1};
    quad.sortingLayer = settings.sortingLayer;
    auto& plane = piece.AddComponent<BackgroundPlane>();
    plane.mesh = &quad;
    manager.backgroundPlaneList.push_back(&plane);
  }
  return manager;
}

}  // namespace handhold
