/*
 * Looks the rectangle up among the object's components on each call, caching nothing.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace engine {

LayoutRect* UiGraphic::GetLayoutRect() const {
  return GetObject().GetComponent<LayoutRect>();
}

}  // namespace engine
