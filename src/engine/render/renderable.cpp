#include "engine/render/renderable.h"

#include "engine/core/transform.h"

namespace engine {

SortKey Renderable::Key() const {
  return SortKey{sortingLayer, sortingOrder, GetTransform().Position().z};
}

}  // namespace engine
