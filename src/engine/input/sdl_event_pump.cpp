/*
 * Empties the SDL queue in one call, offering each event to the app before the input.
 */
#include "engine/input/sdl_event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

void SdlEventPump::ConfigureTouchHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SdlEventPump::Pump(Input& input, bool feedInput, const AppHandler& app) {
  SDL_Event event;
  bool running = true;
  while (SDL_PollEvent(&event)) {
    // Noted before the app sees the event, so consuming it cannot hide a quit.
    if (event.type == SDL_QUIT) running = false;
    if (app && app(event) == Use::Consumed) continue;
    if (feedInput) input.HandleSdlEvent(event);
  }
  return running;
}

}  // namespace engine
