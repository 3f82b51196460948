// LayoutRect: where an interface element sits, relative to the rectangle of its parent. The
// anchors (0..1 of the parent, min and max) give the part of the parent the element is tied to;
// sizeDelta is how much larger than that anchored area it is; the pivot (0..1 of its own size) is
// the point that anchoredPosition places, measured from the pivot-weighted point between the
// anchors. Equal anchors give a fixed-size element; anchors 0 and 1 stretch it with the parent.
// Scale and rotation are the object's transform's (scaled about the pivot). Units are canvas
// units: reference pixels when the canvas has a scaler. The transform's position is not used.
//
// Rectangles are computed on demand from the parent's, so a change reads back at once. The root
// of a canvas covers the screen.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vec2.h"
#include "engine/ui/ui_matrix.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

class LayoutRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The rectangle in its own space: the pivot is the origin.
  Rect LocalRect() const;
  Vec2 Size() const {
    const Rect r = LocalRect();
    return {r.width, r.height};
  }
  // Own space to screen pixels (bottom-left origin), through every parent up to the canvas.
  UiMatrix LocalToScreen() const;
  // Both at once, in one walk up the hierarchy.
  void Frame(Rect& local, UiMatrix& toScreen) const;
  // Both from the parent's, without walking up: canvases walk their trees top-down with it.
  void FrameInParent(const Rect& parentLocal, const UiMatrix& parentToScreen, Rect& local,
                     UiMatrix& toScreen) const;
  // Corners on the screen: bottom-left, bottom-right, top-right, top-left (of the unrotated
  // rectangle).
  std::array<Vec2, 4> ScreenCorners() const;
  // The smallest screen rectangle holding the corners.
  Rect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Screen pixels to own space; false when the rectangle is scaled to nothing.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;

  // Sets the size along one axis while keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Stretches over the whole parent with no offset.
  void Stretch();

  // The parent's rectangle, or null for the root of a canvas.
  LayoutRect* ParentRect() const;
  // The nearest canvas at or above this object, or null.
  Canvas* GetCanvas() const;

 private:
  // The parent's rectangle in its own space and its map to the screen; for a root, the screen
  // in canvas units.
  void ParentFrame(Rect& parentLocal, UiMatrix& parentToScreen) const;
};

}  // namespace engine
