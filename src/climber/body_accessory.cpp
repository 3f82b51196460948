/*
 * Switches a single renderer between accessories by using the kind as index into the picture and
 * offset tables.
 */
#include "climber/body_accessory.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

void BodyAccessory::SetupAccessroy(BodyAccessoryType accessoryToUse) {
  if (!myRendy) myRendy = GetObject().GetComponent<engine::SpriteRenderer>();
  engine::SpriteRenderer* renderer = myRendy.Get();
  if (renderer == nullptr) return;
  const int index = static_cast<int>(accessoryToUse);
  worn = accessoryToUse;
  renderer->SetEnabled(accessoryToUse != BodyAccessoryType::None);
  // Keeps the index inside both tables. None passes as index 0, so its empty picture and its
  // offset are applied to the hidden renderer.
  if (index < 0 || index >= kBodyAccessoryTypeCount) return;
  accessorySprites[static_cast<size_t>(index)].ApplyTo(*renderer);
  GetTransform().SetLocalPosition(accessoryOffsets[static_cast<size_t>(index)]);
}

}  // namespace handhold
