// The two pop-up templates of the message queue, "GenericMessageWidget" and
// "GenericConfirmationWidget": each a canvas of its own over the screens, with its veil, a panel
// holding the heading and the body, and its buttons.
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterPopupTemplates(engine::Engine& engine);

}  // namespace handhold
