/*
 * Feeds hand-built SDL events to a translator and checks the input events it appends to a list.
 * Touches arrive as fractions of the window and mouse positions in pixels, both with y down; they
 * leave as pixels with y up, worked out from the window size passed to each call. The translator
 * remembers which small finger ids are held, so the order of events matters and each test starts
 * with a fresh one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/sdl_event_translator.h"

namespace engine {
namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The device id 0 marks a real mouse, unlike SDL_TOUCH_MOUSEID, which SDL puts on mouse events
// made from touches.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = 0;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(SdlEventTranslatorTest, FingersBecomePixelsWithYUpAndSmallIds) {
  SdlEventTranslator tr;
  std::vector<InputEvent> out;
  tr.Translate(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), 1000, 2000, out);
  tr.Translate(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f), 1000, 2000, out);
  tr.Translate(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f), 1000, 2000, out);
  tr.Translate(Finger(SDL_FINGERDOWN, 77, 0.0f, 0.0f), 1000, 2000, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].finger, 0);
  // x is 0.25 * 1000 = 250, and y is flipped: (1 - 0.25) * 2000 = 1500.
  EXPECT_EQ(out[0].position, (Vec2{250, 1500}));
  EXPECT_EQ(out[1].finger, 1);
  EXPECT_EQ(out[1].position, (Vec2{500, 0}));
  EXPECT_EQ(out[2].kind, InputEvent::Kind::TouchUp);
  EXPECT_EQ(out[3].finger, 0);  // the lifted finger's id is free again
}

TEST(SdlEventTranslatorTest, MouseActsAsFingerZeroAndRightButtonAsAMirroredSecondFinger) {
  SdlEventTranslator tr;
  std::vector<InputEvent> out;
  tr.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 1500), 1000, 2000, out);
  tr.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 1500), 1000, 2000, out);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 120;
  motion.motion.y = 1600;
  tr.Translate(motion, 1000, 2000, out);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].finger, 0);
  EXPECT_EQ(out[0].position, (Vec2{100, 500}));
  EXPECT_EQ(out[1].finger, 1);
  // The mirror is across the window's vertical middle: x is 1000 - 100 = 900, while y stays at
  // 2000 - 1500 = 500.
  EXPECT_EQ(out[1].position, (Vec2{900, 500}));
  // Both buttons are down, so the one motion event moved both fingers: the first to x 120, the
  // second to 1000 - 120 = 880.
  EXPECT_EQ(out[2].position, (Vec2{120, 400}));
  EXPECT_EQ(out[3].position, (Vec2{880, 400}));

  // Mouse events SDL makes up from touches are not counted twice.
  out.clear();
  // The left button is still held here, so if this release were taken as real it would lift finger
  // 0.
  SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
  synthetic.button.which = SDL_TOUCH_MOUSEID;
  tr.Translate(synthetic, 1000, 2000, out);
  EXPECT_TRUE(out.empty());
}

TEST(SdlEventTranslatorTest, AMouseAndATouchScreenAtOnceNeverShareAFinger) {
  SdlEventTranslator tr;
  std::vector<InputEvent> out;
  tr.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), 1000, 2000, out);
  tr.Translate(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), 1000, 2000, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].finger, 0);
  EXPECT_EQ(out[1].finger, 1);  // the mouse holds 0

  // The right button's finger is held by the touch: the button does nothing.
  tr.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 100), 1000, 2000, out);
  EXPECT_EQ(out.size(), 2u);

  // A finger SDL saw land before we listened is left alone until it lands again.
  tr.Translate(Finger(SDL_FINGERMOTION, 6, 0.2f, 0.2f), 1000, 2000, out);
  tr.Translate(Finger(SDL_FINGERUP, 6, 0.2f, 0.2f), 1000, 2000, out);
  EXPECT_EQ(out.size(), 2u);
}

TEST(SdlEventTranslatorTest, KeysMapAndRepeatsAreDropped) {
  SdlEventTranslator tr;
  std::vector<InputEvent> out;
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_F8;
  tr.Translate(k, 1, 1, out);
  k.key.repeat = 1;
  // A held key keeps sending down events marked as repeats. This one must add nothing, leaving two
  // events at the end.
  tr.Translate(k, 1, 1, out);
  k.key.repeat = 0;
  k.type = SDL_KEYUP;
  k.key.keysym.sym = SDLK_q;
  tr.Translate(k, 1, 1, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].key, Key::F8);
  EXPECT_EQ(out[0].kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(out[1].key, Key::Q);
  EXPECT_EQ(out[1].kind, InputEvent::Kind::KeyUp);
}

}  // namespace
}  // namespace engine
