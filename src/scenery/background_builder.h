// The background of the game scene in one call: the manager with its pieces (each a strip of one
// picture repeated across, wide enough for any screen) and the game's pictures listed for every
// environment.
//
//   BackgroundManager& background = BuildBackground(scene, {.position = {0, 3, 0}});
#pragma once

#include "engine/core/vec3.h"

namespace engine {
class Scene;
}

namespace handhold {

class BackgroundManager;

struct BackgroundSettings {
  // Where the manager stands; the pieces are placed in its local space, piece i (from 0) at
  // (i - 1) x 10, centred.
  engine::Vec3 position{0, 0, 0};
  // The environment changes expect four: a new top piece lands 30 above the background's height.
  int pieces = 4;
  // Pictures across each piece: 7 x 9 units covers a 32:9 screen showing 16 units of height.
  int picturesAcross = 7;
  // Behind everything else in the world.
  int sortingLayer = -10;
  // How far neighbouring pieces overlap, so an edge that falls between pixels leaves no hairline.
  float seamOverlap = 0.04f;
};

BackgroundManager& BuildBackground(engine::Scene& scene, const BackgroundSettings& settings = {});

}  // namespace handhold
