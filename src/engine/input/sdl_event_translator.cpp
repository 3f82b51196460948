#include "engine/input/sdl_event_translator.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

namespace engine {

namespace {
std::optional<Key> KeyFromSdl(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Escape;  // Android's back button
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    default:
      return std::nullopt;
  }
}
// The mouse reports window points; on a high-density display (a phone's browser at three pixels
// a point, a desktop scaled to 200 %) the screen has more pixels than that, and the touches are
// in pixels. Finger positions come normalised and need no such care.
Vec2 MousePixels(Uint32 windowId, int x, int y, float w, float h) {
  int pointsW = 0;
  int pointsH = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    SDL_GetWindowSize(window, &pointsW, &pointsH);
  }
  const float sx = pointsW > 0 ? w / static_cast<float>(pointsW) : 1.0f;
  const float sy = pointsH > 0 ? h / static_cast<float>(pointsH) : 1.0f;
  return {static_cast<float>(x) * sx, h - static_cast<float>(y) * sy};
}
}  // namespace

bool SdlEventTranslator::Held(int id) const {
  // A touch screen and a mouse used at once must not share a finger.
  if ((id == 0 && leftDown_) || (id == 1 && rightDown_)) return true;
  return std::ranges::any_of(fingers_, [id](const Finger& f) { return f.id == id; });
}

int SdlEventTranslator::FingerFor(int64_t sdlFingerId) {
  for (const Finger& f : fingers_) {
    if (f.sdlId == sdlFingerId) return f.id;
  }
  int id = 0;
  while (Held(id)) ++id;
  fingers_.push_back({sdlFingerId, id});
  return id;
}

void SdlEventTranslator::Translate(const SDL_Event& event, int w, int h,
                                   std::vector<InputEvent>& out) {
  auto fw = static_cast<float>(w);
  auto fh = static_cast<float>(h);
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      // A finger SDL saw land before we listened has no id yet and is left alone.
      const bool known = std::ranges::any_of(
          fingers_, [&](const Finger& f) { return f.sdlId == event.tfinger.fingerId; });
      if (event.type != SDL_FINGERDOWN && !known) return;
      int id = FingerFor(event.tfinger.fingerId);
      Vec2 p{event.tfinger.x * fw, (1.0f - event.tfinger.y) * fh};
      if (event.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::TouchDown(id, p));
      } else if (event.type == SDL_FINGERMOTION) {
        out.push_back(InputEvent::TouchMove(id, p));
      } else {
        out.push_back(InputEvent::TouchUp(id, p));
        std::erase_if(fingers_, [&](const Finger& f) { return f.sdlId == event.tfinger.fingerId; });
      }
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      Vec2 p = MousePixels(event.button.windowID, event.button.x, event.button.y, fw, fh);
      // A button goes down only on a finger no real finger holds.
      if (down && std::ranges::any_of(fingers_, [&](const Finger& f) {
            return f.id == (event.button.button == SDL_BUTTON_RIGHT ? 1 : 0);
          })) {
        return;
      }
      if (event.button.button == SDL_BUTTON_LEFT && leftDown_ != down) {
        leftDown_ = down;
        out.push_back(down ? InputEvent::TouchDown(0, p) : InputEvent::TouchUp(0, p));
      } else if (event.button.button == SDL_BUTTON_RIGHT && rightDown_ != down) {
        rightDown_ = down;
        Vec2 m{fw - p.x, p.y};
        out.push_back(down ? InputEvent::TouchDown(1, m) : InputEvent::TouchUp(1, m));
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Vec2 p = MousePixels(event.motion.windowID, event.motion.x, event.motion.y, fw, fh);
      if (leftDown_) out.push_back(InputEvent::TouchMove(0, p));
      if (rightDown_) out.push_back(InputEvent::TouchMove(1, {fw - p.x, p.y}));
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      if (auto key = KeyFromSdl(event.key.keysym.sym)) {
        out.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key)
                                                : InputEvent::KeyUp(*key));
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace engine
