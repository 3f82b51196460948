/*
 * Lays out the rectangles below a canvas, draws its graphics and sorts the engine's canvases. Draw
 * calls UpdateLayout before WalkCanvas, so that the walk sees the rectangles the layout groups
 * have just set. Graphics makes the same walk without laying out first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_canvas_walk.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_screen.h"

namespace engine {

namespace {

// Groups run before the descent because a group further down reads its own rectangle, which its
// parent's group has just set. isRoot marks the object the pass began on; without it a canvas
// would take itself for a nested one and call UpdateLayout without end.
void ApplyLayouts(SceneObject& object, const Canvas& owner, bool isRoot) {
  if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
  // A nested canvas lays out its own subtree (after its parent has placed it).
  if (!isRoot && object.GetComponent<Canvas>()) {
    object.GetComponent<Canvas>()->UpdateLayout();
    return;
  }
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
    if (group->IsActiveAndEnabled()) group->Apply();
  }
  for (size_t i = 0; i < object.Children().size(); ++i) {
    ApplyLayouts(*object.Children()[i], owner, false);
  }
}

}  // namespace

Canvas::Canvas() {
  sortingLayer = kUiSortingLayer;
}

void Canvas::Awake() {
  if (!GetObject().GetComponent<LayoutRect>()) GetObject().AddComponent<LayoutRect>();
  // Touches reach the interface from the first canvas on.
  UiEventSystem::Of(GetEngine());
}

float Canvas::ScaleFactor() const {
  if (const CanvasScaler* scaler = GetObject().GetComponent<CanvasScaler>()) {
    return scaler->ScaleFactorFor(ScreenSize());
  }
  // A nested canvas is drawn at its parent's scale.
  if (const SceneObject* parent = GetObject().Parent()) {
    // The search starts at the parent object, so this canvas cannot find itself; the call recurses
    // outwards until a scaler or the outermost canvas answers.
    if (const Canvas* outer = parent->GetComponentInParent<Canvas>()) return outer->ScaleFactor();
  }
  return 1.0f;
}

Vec2 Canvas::ScreenSize() const {
  return UiScreenSize(GetEngine());
}

void Canvas::UpdateLayout() {
  ApplyLayouts(GetObject(), *this, true);
}

std::vector<UiGraphic*> Canvas::Graphics() const {
  std::vector<UiGraphic*> out;
  WalkCanvas(*this, [&](UiGraphic& g, const UiFrame&) { out.push_back(&g); });
  return out;
}

void Canvas::Draw(const OrthographicCamera&, DrawList& list) {
  UpdateLayout();
  const RenderSystem& render = GetEngine().System<RenderSystem>();
  UiDrawContext context{list, Key(), ScaleFactor(), render.GetRenderer()};
  context.key.depth = 0;  // the interface draws in hierarchy order, whatever the transforms' z
  WalkCanvas(*this, [&](UiGraphic& g, const UiFrame& frame) {
    // One context serves the whole walk, so these three are set again before each Populate;
    // otherwise a graphic would get the previous one's clip and placement.
    context.clip = frame.clip;
    context.local = frame.local;
    context.toScreen = frame.toScreen;
    g.Populate(context);
  });
}

std::vector<Canvas*> Canvas::AllInDrawOrder(const Engine& engine) {
  std::vector<Canvas*> out;
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroyRequested()) return;
    for (Canvas* c : o.GetComponents<Canvas>()) {
      if (c->IsActiveAndEnabled()) out.push_back(c);
    }
  });
  // Stable, so ties keep the order of the visit: in one layer, A, B and C with orders 1, 0 and 0
  // come out as B, C, A.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

}  // namespace engine
