#include "core/loading_cover_view.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "core/loading_screen.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/raycast_target.h"
#include "engine/ui/ui_art.h"
#include "engine/ui/ui_image.h"

namespace handhold {

float LoadingCoverView::DropFraction(float coverAmount) {
  // Closing runs the amount up and opening runs it down, so one out-quadratic curve lands the
  // cover softly and lets it leave with a pull.
  return engine::Evaluate(engine::Ease::OutQuad, std::clamp(coverAmount, 0.0f, 1.0f));
}

engine::Canvas* LoadingCoverView::CoverCanvas() const {
  return canvas.Get();
}

engine::UiImage* LoadingCoverView::Picture() const {
  return picture.Get();
}

void LoadingCoverView::Awake() {
  screen = GetObject().GetComponent<LoadingScreen>();
  if (!screen) {
    spdlog::error("LoadingCoverView: no LoadingScreen on {}; add the view beside it",
                  GetObject().Name());
    return;
  }
  Build();
}

void LoadingCoverView::Build() {
  engine::Engine& engine = GetEngine();
  engine::SceneObject& root = engine.CreateObject("LoadingCoverCanvas", &GetObject());
  auto& coverCanvas = root.AddComponent<engine::Canvas>();
  coverCanvas.sortingOrder = kSortingOrder;
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::LayoutRect>();
  // Catches every touch over the screen while the cover shows, even where the picture is not yet.
  root.AddComponent<engine::RaycastTarget>();
  canvas = &coverCanvas;

  engine::SceneObject& art = engine.CreateObject("Picture", &root);
  auto& rect = art.AddComponent<engine::LayoutRect>();
  pictureRect = &rect;
  picture = &art.AddComponent<engine::UiImage>();
  Place();
}

void LoadingCoverView::OnEnable() {
  Place();
}

void LoadingCoverView::LateUpdate() {
  Place();
}

void LoadingCoverView::Place() {
  LoadingScreen* cover = screen.Get();
  engine::Canvas* coverCanvas = canvas.Get();
  engine::LayoutRect* rect = pictureRect.Get();
  engine::UiImage* image = picture.Get();
  if (!cover || !coverCanvas || !rect || !image) return;

  const float amount = cover->CoverAmount();
  const bool showing = amount > 0 || !cover->PlayingAnimation().empty();
  engine::SceneObject& root = coverCanvas->GetObject();
  if (root.ActiveSelf() != showing) root.SetActive(showing);
  if (!showing) return;

  // Cover the whole screen, whatever its shape: scale up until both sides are filled.
  const engine::Vec2 screenUnits = coverCanvas->ScreenSize() / coverCanvas->ScaleFactor();
  const float fill = std::max(screenUnits.x / kPictureSize.x, screenUnits.y / kPictureSize.y);
  const engine::Vec2 size = kPictureSize * fill;
  rect->sizeDelta = size;
  // Fully up, the picture's bottom edge meets the screen's top edge.
  const float raised = (screenUnits.y + size.y) / 2;
  rect->anchoredPosition = {0, raised * (1 - DropFraction(amount))};

  // Rasterised for the pixels it covers, so it is drawn texel for pixel; again after a resize.
  const float pixelsWide = std::round(size.x * coverCanvas->ScaleFactor());
  if (pixelsWide != spritePixelsWide) {
    image->sprite = engine::MakeUiSprite(*coverCanvas, kPicture, size);
    spritePixelsWide = pixelsWide;
  }
}

}  // namespace handhold
