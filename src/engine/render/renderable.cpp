/*
 * Registers the component as it goes live or stops, and builds its sort key from the transform's
 * z.
 */
#include "engine/render/renderable.h"

#include "engine/core/live_registry.h"
#include "engine/core/transform.h"

namespace engine {

void Renderable::OnLiveChanged(bool live) {
  LiveRegistry<Renderable>::Of(GetEngine()).Update(*this, live);
}

SortKey Renderable::Key() const {
  return SortKey{sortingLayer, sortingOrder, GetTransform().Position().z};
}

}  // namespace engine
