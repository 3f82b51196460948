// HudBandFit: keeps the HUD's top panel whole and inside the interface band at every window shape.
// The panel is authored for a 1080-wide portrait canvas; on a narrower canvas, a wide but short
// one, or when the game camera reserves a top band for the interface, the panel (and what hangs
// under it: badges, pop-ups) is scaled down uniformly so it fits. Checked every frame, so a
// resized or turned window refits at once.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

namespace engine {
class LayoutRect;
}

namespace handhold {

class CameraScript;

// The panel's scale for a canvas of `canvas` units: never above 1, never wider than the canvas,
// never taller than maxHeightShare of it, and within `band` units of height when band > 0.
float HudPanelScale(engine::Vec2 canvas, engine::Vec2 panel, float maxHeightShare, float band);

// The height of the camera's top interface band in canvas units (0 without one).
float TopBandInCanvasUnits(const CameraScript& camera, float canvasHeight);

// The width of the view beside the play area on each side, in canvas units (0 when the play area
// fills the width): on a landscape window the HUD stands there instead of over the play area.
float SideBandInCanvasUnits(const CameraScript& camera, engine::Vec2 canvas);

// Where the panel goes: at the top centre over the play area, or in the top-left side band when
// that band is wide enough to hold it at full size.
struct HudPanelPlacement {
  bool inSideBand = false;
  float scale = 1;
};
HudPanelPlacement PlaceHudPanel(engine::Vec2 canvas, engine::Vec2 panel, float maxHeightShare,
                                float topBand, float sideBand);

class HudBandFit : public engine::Component {
 public:
  // The canvas-wide rectangle the HUD fills, and the pieces scaled with the panel.
  engine::Ref<engine::LayoutRect> root;
  // The top panel, re-anchored into the side band when it fits there.
  engine::Ref<engine::LayoutRect> panel;
  std::vector<engine::Ref<engine::LayoutRect>> scaled;
  engine::Vec2 panelSize{1080, 250};
  float maxHeightShare = 0.24f;
  float lastScale = 1;
  bool lastInSideBand = false;
  // The panel's distance from the canvas edges in the side band.
  float sideMargin = 16;

 protected:
  void LateUpdate() override;
};

}  // namespace handhold
