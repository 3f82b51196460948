// Renderable: the base of every component that draws (sprites, tiled quads, particles, and later
// the interface). The render pass asks each live one to add its commands to the frame's draw list,
// giving it the view so it can skip itself when the camera cannot see it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/render/orthographic_camera.h"

namespace engine {

class Renderable : public Component {
 public:
  int sortingLayer = 0;  // drawn back to front by layer, then order, then depth (far first)
  int sortingOrder = 0;

  // Adds this component's commands. World renderers map through the camera; interface ones
  // draw in pixels on kUiSortingLayer and above.
  virtual void Draw(const OrthographicCamera& camera, DrawList& list) = 0;

 protected:
  // The sort key for this component at its transform's depth.
  SortKey Key() const;
  void OnLiveChanged(bool live) override;
};

}  // namespace engine
