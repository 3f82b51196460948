// The interface root of a scene with managed screens: a canvas with the widget manager, the
// pause darkener under every screen, and the scaler that keeps the layout whole on any shape.
#pragma once

namespace engine {
class Scene;
}

namespace handhold {

class UiManager;

UiManager& BuildUiRoot(engine::Scene& scene);

}  // namespace handhold
