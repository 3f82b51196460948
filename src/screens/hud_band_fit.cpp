/*
 * Fits the HUD's top panel to the canvas each frame. LateUpdate converts the camera's free bands
 * into canvas units, PlaceHudPanel picks between the side band and a scaled panel at the top
 * centre, and the result is written to the layout rectangles. The free functions hold no state.
 */
#include "screens/hud_band_fit.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rect.h"
#include "scenery/camera_script.h"

namespace handhold {

float HudPanelScale(engine::Vec2 canvas, engine::Vec2 panel, float maxHeightShare, float band) {
  // A panel without area keeps scale 1, which also avoids dividing by zero below.
  if (panel.x <= 0 || panel.y <= 0) return 1;
  // The tightest limit wins: an 800 x 600 canvas, a 1080 x 250 panel and a share of 0.24 give
  // min(1, 0.74, 144 / 250), so 0.576.
  float scale = std::min({1.0f, canvas.x / panel.x, canvas.y * maxHeightShare / panel.y});
  if (band > 0) scale = std::min(scale, band / panel.y);
  return std::max(scale, 0.0f);
}

float TopBandInCanvasUnits(const CameraScript& camera, float canvasHeight) {
  const float viewHeight = 2 * camera.GetBaseHeight();
  if (camera.uiTopOffset <= 0 || viewHeight <= 0) return 0;
  // Proportional conversion: an offset of 2 in a view 20 high on a canvas 1920 high gives 192.
  return camera.uiTopOffset / viewHeight * canvasHeight;
}

float SideBandInCanvasUnits(const CameraScript& camera, engine::Vec2 canvas) {
  const float viewHeight = 2 * camera.GetCurrentHeight();
  if (viewHeight <= 0) return 0;
  const float side = camera.GetCurrentWidth() - camera.playAreaWidth / 2;
  return side > 0 ? side / viewHeight * canvas.y : 0;
}

HudPanelPlacement PlaceHudPanel(engine::Vec2 canvas, engine::Vec2 panel, float maxHeightShare,
                                float topBand, float sideBand) {
  HudPanelPlacement placement;
  // The side band is taken only when the panel fits at full size, so the scale stays 1 there.
  if (panel.x > 0 && sideBand >= panel.x && canvas.y * maxHeightShare >= panel.y) {
    placement.inSideBand = true;
    return placement;
  }
  placement.scale = HudPanelScale(canvas, panel, maxHeightShare, topBand);
  return placement;
}

void HudBandFit::LateUpdate() {
  const engine::LayoutRect* area = root.Get();
  if (area == nullptr) return;
  const engine::Vec2 canvas = area->Size();
  float topBand = 0, sideBand = 0;
  if (const CameraScript* camera = GetEngine().FindComponent<CameraScript>()) {
    topBand = TopBandInCanvasUnits(*camera, canvas.y);
    sideBand = SideBandInCanvasUnits(*camera, canvas);
  }
  // The margin counts on both sides: a 1080 panel with margin 16 needs a band of 1112.
  const HudPanelPlacement placement = PlaceHudPanel(
      canvas, {panelSize.x + 2 * sideMargin, panelSize.y}, maxHeightShare, topBand, sideBand);
  const float scale = placement.scale;
  lastScale = scale;
  lastInSideBand = placement.inSideBand;
  if (engine::LayoutRect* top = panel.Get()) {
    const float x = placement.inSideBand ? 0.0f : 0.5f;
    top->anchorMin = top->anchorMax = {x, 1};
    top->pivot = {x, 1};
    top->anchoredPosition = {placement.inSideBand ? sideMargin : 0.0f,
                             placement.inSideBand ? -sideMargin : 0.0f};
  }
  // The panel itself is resized only if it is in this list too.
  for (const engine::Ref<engine::LayoutRect>& ref : scaled) {
    if (engine::LayoutRect* rect = ref.Get()) rect->GetTransform().SetLocalScale({scale, scale, 1});
  }
}

}  // namespace handhold
