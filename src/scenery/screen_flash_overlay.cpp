/*
 * Builds the flash object inside the engine's Build call and hands back its driver.
 */
#include "scenery/screen_flash_overlay.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "scenery/full_screen_image.h"
#include "scenery/screen_flash.h"

namespace handhold {

ScreenFlash& BuildScreenFlash(engine::Scene& scene, int sortingOrder) {
  ScreenFlash* flash = nullptr;
  scene.GetEngine().Build([&] {
    engine::SceneObject& object = scene.CreateObject("Screen Flash");
    // The image goes on before ScreenFlash, whose Awake looks it up on the same object.
    auto& image = object.AddComponent<FullScreenImage>();
    image.sortingOrder = sortingOrder;
    flash = &object.AddComponent<ScreenFlash>();
  });
  return *flash;
}

}  // namespace handhold
