// Canvas: the root of an interface drawn over the world in screen pixels. Its object's LayoutRect
// covers the whole screen (in canvas units: the screen divided by the scale factor of a
// CanvasScaler on the same object, else pixels). Once per frame it applies its layout groups and
// draws every active graphic below it in hierarchy order, children over parents, on
// kUiSortingLayer; canvases with a higher sortingOrder draw above (and take touches before) lower
// ones. A canvas under another canvas's rectangle is laid out by its parent but draws and takes
// touches by its own sorting order.
#pragma once

#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/renderable.h"

namespace engine {

class UiGraphic;

class Canvas : public Renderable {
 public:
  Canvas();

  // Screen pixels per canvas unit: its scaler's, else (nested) its parent canvas's, else 1.
  float ScaleFactor() const;
  // The screen's size in pixels (the render target's).
  Vec2 ScreenSize() const;

  // Applies the layout groups below, parents first. Drawing and hit-testing call it.
  void UpdateLayout();
  // The active graphics this canvas draws, back to front (nested canvases excluded).
  std::vector<UiGraphic*> Graphics() const;

  void Draw(const OrthographicCamera& camera, DrawList& list) override;

  // Every active canvas of the engine, bottom-most first: by sorting layer and order, then in
  // hierarchy order (the order they draw in).
  static std::vector<Canvas*> AllInDrawOrder(const Engine& engine);

 protected:
  void Awake() override;
};

}  // namespace engine
