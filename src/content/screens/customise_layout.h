// The customise screen as authored: the preview figure with its hands switch, the coin balance,
// the three grids (accessories, hand styles, skin colours) and the option button they are filled
// with, registered under the Customise widget type's template name.
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterCustomiseScreen(engine::Engine& engine);

}  // namespace handhold
