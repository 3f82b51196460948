/*
 * Assembles the canvas for managed screens and returns its widget manager. The order matters: the
 * aspect adjuster settles the scaler before any picture is made for this canvas, and the manager
 * exists before the veil is built and handed to it. Callers can add screens once this returns.
 */
#include "content/screens/ui_root.h"

#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "ui/canvas_aspect_adjuster.h"
#include "ui/pause_darkener.h"
#include "ui/ui_manager.h"

namespace handhold {

UiManager& BuildUiRoot(engine::Scene& scene) {
  engine::SceneObject& root = scene.CreateObject("UiCanvas");
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = screen_style::kScreensSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::LayoutRect>();
  auto& adjuster = root.AddComponent<CanvasAspectAdjuster>();
  adjuster.canvasScaler = &scaler;
  // Pictures of the screens are rasterised for the scale they are built at: settle it first.
  adjuster.Apply();
  auto& manager = root.AddComponent<UiManager>();

  engine::LayoutRect& veil = AddRect(root, "PauseDarkener", UiPlacement::Fill());
  auto& image = veil.GetObject().AddComponent<engine::UiImage>();
  image.color = engine::Color::Clear();
  manager.pauseDarkener = &veil.GetObject().AddComponent<PauseDarkener>();
  // The veil starts both clear and switched off, so it shows nothing until something activates it.
  veil.GetObject().SetActive(false);
  return manager;
}

}  // namespace handhold
