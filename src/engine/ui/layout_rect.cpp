/*
 * Computes an element's rectangle and its map to the screen by recursing to the topmost LayoutRect
 * and composing back down. FrameOf uses RootFrame where no parent rectangle exists and
 * FrameInParent elsewhere. Size, corner and hit-test queries are built on FrameOf and store
 * nothing, so a query costs a walk as deep as the hierarchy. Local rectangles have the pivot at
 * the origin, and the maps depend on that.
 */
#include "engine/ui/layout_rect.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"

namespace engine {

namespace {

// Own rectangle and map to the screen in one walk up the hierarchy.
void FrameOf(const LayoutRect& rect, Rect& local, UiMatrix& toScreen);

void RootFrame(const LayoutRect& rect, Rect& local, UiMatrix& toScreen) {
  const Canvas* canvas = rect.GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const Vec2 screen = UiScreenSize(rect.GetEngine());
  // Dividing by the scale gives canvas units: 1440 pixels at scale 1.5 are 960 units. A scale of
  // zero or less skips the division and keeps the pixel size.
  const Vec2 size = scale > 0 ? screen / scale : screen;
  local = Rect(-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y);
  // The rightmost factor acts first: the translation moves the bottom-left corner from minus the
  // pivot offset to 0,0, and scaling then stretches the rectangle over the screen.
  toScreen = UiMatrix::Scale({scale, scale}) *
             UiMatrix::Translation({rect.pivot.x * size.x, rect.pivot.y * size.y});
}

void FrameOf(const LayoutRect& rect, Rect& local, UiMatrix& toScreen) {
  const LayoutRect* parent = rect.ParentRect();
  if (!parent) {
    RootFrame(rect, local, toScreen);
    return;
  }
  Rect parentLocal;
  UiMatrix parentToScreen;
  FrameOf(*parent, parentLocal, parentToScreen);
  rect.FrameInParent(parentLocal, parentToScreen, local, toScreen);
}

}  // namespace

void LayoutRect::FrameInParent(const Rect& parentLocal, const UiMatrix& parentToScreen, Rect& local,
                               UiMatrix& toScreen) const {
  const Vec2 pmin = parentLocal.Min();
  const Vec2 psize{parentLocal.width, parentLocal.height};
  const Vec2 amin{pmin.x + anchorMin.x * psize.x, pmin.y + anchorMin.y * psize.y};
  const Vec2 amax{pmin.x + anchorMax.x * psize.x, pmin.y + anchorMax.y * psize.y};
  // With a parent 400 wide, anchors 0 and 1 and a sizeDelta of -20 give 380; equal anchors span
  // nothing, so sizeDelta alone is the size.
  const Vec2 size = amax - amin + sizeDelta;
  const Vec2 anchorRef{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
  local = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
  const Transform& t = GetTransform();
  const Vec3 scale = t.LocalScale();
  // Scale and rotation come before the translation, while the pivot is still the origin, so both
  // turn about it. Reordering the factors would also scale or rotate the anchored offset.
  toScreen = parentToScreen * UiMatrix::Translation(anchorRef + anchoredPosition) *
             UiMatrix::Rotation(t.LocalRotation()) * UiMatrix::Scale({scale.x, scale.y});
}

void LayoutRect::Frame(Rect& local, UiMatrix& toScreen) const {
  FrameOf(*this, local, toScreen);
}

Rect LayoutRect::LocalRect() const {
  Rect local;
  UiMatrix m;
  FrameOf(*this, local, m);
  return local;
}

UiMatrix LayoutRect::LocalToScreen() const {
  Rect local;
  UiMatrix m;
  FrameOf(*this, local, m);
  return m;
}

std::array<Vec2, 4> LayoutRect::ScreenCorners() const {
  Rect r;
  UiMatrix m;
  FrameOf(*this, r, m);
  return {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.XMax(), r.YMax()}),
          m.Apply({r.x, r.YMax()})};
}

Rect LayoutRect::ScreenBounds() const {
  const auto c = ScreenCorners();
  // Starting from a real corner instead of zero keeps the screen origin out of the bounds.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool LayoutRect::ContainsScreenPoint(Vec2 screen) const {
  Rect r;
  UiMatrix m;
  FrameOf(*this, r, m);
  // A map flattened by a zero scale has no inverse, so such an element is never hit.
  if (!m.Invertible()) return false;
  const Vec2 p = m.InverseApply(screen);
  // Both edges inside: a touch on the border of a button still presses it.
  return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

bool LayoutRect::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const UiMatrix m = LocalToScreen();
  if (!m.Invertible()) return false;
  local = m.InverseApply(screen);
  return true;
}

void LayoutRect::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  // Size is the anchored span plus sizeDelta, so adding the shortfall reaches the target: at 380
  // wide with sizeDelta -20, asking for 300 gives -100.
  const Vec2 now = Size();
  if (axis == RectAxis::Horizontal) {
    sizeDelta.x += size - now.x;
  } else {
    sizeDelta.y += size - now.y;
  }
}

void LayoutRect::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

LayoutRect* LayoutRect::ParentRect() const {
  // Ancestors without a LayoutRect are passed over, so their scale and rotation do not enter the
  // frame.
  for (SceneObject* o = GetObject().Parent(); o; o = o->Parent()) {
    if (auto* rect = o->GetComponent<LayoutRect>()) return rect;
  }
  return nullptr;
}

Canvas* LayoutRect::GetCanvas() const {
  return GetObject().GetComponentInParent<Canvas>();
}

}  // namespace engine
