// The screen flash in one call: an object carrying the full-screen image and the ScreenFlash that
// drives it, drawn above the world at the given order within the interface's layer.
#pragma once

namespace engine {
class Scene;
}

namespace handhold {

class ScreenFlash;

// Creates the root "Screen Flash" in the scene.
ScreenFlash& BuildScreenFlash(engine::Scene& scene, int sortingOrder = 0);

}  // namespace handhold
