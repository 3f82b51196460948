// The three pop-up templates of the message queue, "GenericMessageWidget",
// "GenericConfirmationWidget" and "GenericChoicesWidget": each a canvas of its own over the
// screens, with its veil, a panel holding the heading and the body, and its buttons (and, for the
// choices, up to three rows of switches).
#pragma once

namespace engine {
class Engine;
}

namespace handhold {

void RegisterPopupTemplates(engine::Engine& engine);

}  // namespace handhold
