#include "ui/canvas_aspect_adjuster.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

namespace handhold {

float CanvasAspectAdjuster::MatchFor(engine::Vec2 screen) const {
  if (screen.x <= 0 || screen.y <= 0) return -1;
  const bool portrait = screen.y >= screen.x;
  const engine::CanvasScaler* scaler = canvasScaler.Get();
  const bool portraitReference =
      scaler == nullptr || scaler->referenceResolution.y >= scaler->referenceResolution.x;
  // A landscape screen under a portrait layout is always wider than the layout: only matching
  // the height keeps it on screen.
  if (!portrait && portraitReference) return reverse ? 0.0f : 1.0f;
  const float aspect = std::min(screen.x, screen.y) / std::max(screen.x, screen.y);
  if (aspect <= baseAspectRatio + 0.01f) return -1;
  const float match = portrait ? 1.0f : 0.0f;
  return reverse ? 1.0f - match : match;
}

void CanvasAspectAdjuster::Apply() {
  engine::CanvasScaler* scaler = canvasScaler.Get();
  const auto* canvas = GetObject().GetComponent<engine::Canvas>();
  if (scaler == nullptr || canvas == nullptr) return;
  const float match = MatchFor(canvas->ScreenSize());
  // Back on a shape the layout was written for, the scaler's own match comes back.
  scaler->matchWidthOrHeight = match >= 0 ? match : authoredMatch_;
}

void CanvasAspectAdjuster::Start() {
  if (!canvasScaler) canvasScaler = GetObject().GetComponent<engine::CanvasScaler>();
  if (const engine::CanvasScaler* scaler = canvasScaler.Get()) {
    authoredMatch_ = scaler->matchWidthOrHeight;
  }
  Apply();
  // A resized or turned window takes the match for its new shape at once.
  GetEngine().System<engine::RenderSystem>().targetSizeChanged.Subscribe(
      *this, [this](int, int) { Apply(); });
}

}  // namespace handhold
