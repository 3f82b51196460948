// The local provider's advert card, "AdvertCard": a canvas of its own over every pop-up (under the
// loading cover) with our house advert in the game's look, the "AD" tag and the countdown ring in
// the top corners, the reward line and the CLOSE button at the foot.
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterAdvertCard(engine::Engine& engine);

}  // namespace handhold
