// SdlEventPump: drains SDL's event queue once a frame. Each event goes to the app first (quit,
// window size, fullscreen, pause); what the app leaves goes to the input as fingers, mouse and
// keys. Real fingers arrive as SDL finger events, each with its own id, so two fingers are two
// hands; SDL is told not to make mouse events out of touches (nor touches out of the mouse), and
// any that still arrive are skipped by the translator, so a finger is never counted twice.
#pragma once

#include <functional>

union SDL_Event;

namespace engine {

class Input;

class SdlEventPump {
 public:
  // What the app did with an event.
  enum class Use { PassToInput, Consumed };
  using AppHandler = std::function<Use(const SDL_Event&)>;

  // Call before SDL_Init: the input reads fingers and the mouse itself.
  static void ConfigureTouchHints();

  // Handles every queued event; false once SDL was asked to quit. With feedInput false (a
  // scripted or replayed run) the input hears nothing, so a stray mouse cannot join in.
  static bool Pump(Input& input, bool feedInput, const AppHandler& app);
};

}  // namespace engine
