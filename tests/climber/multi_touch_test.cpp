// Real fingers reach the hands through SDL's event queue and the app's pump, as on a phone: each
// finger its own id, positions normalised with y down.
#include <SDL.h>

#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "climber_fixture.h"
#include "engine/input/sdl_event_pump.h"

namespace handhold::test {
namespace {

class MultiTouch : public ClimberFixture {
 protected:
  void SetUp() override {
    ClimberFixture::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    engine::SceneObject& controls = t.Create("Controls");
    controls.AddComponent<SwipeInputManager>();
    controller = &controls.AddComponent<PlayerController>();
    t.Step();
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    ClimberFixture::TearDown();
  }

  // Screen pixels (origin bottom left, 1080 x 1920) as SDL's normalised finger position.
  static void Push(Uint32 type, SDL_FingerID finger, engine::Vec2 pixels) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = finger;
    e.tfinger.x = pixels.x / 1080;
    e.tfinger.y = 1 - pixels.y / 1920;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // One frame: the pump, then a tick.
  void Frame(int ticks = 1) {
    EXPECT_TRUE(engine::SdlEventPump::Pump(t.GetInput(), true, {}));
    t.Step(ticks);
  }

  PlayerController* controller = nullptr;
};

// SDL's finger ids are large and arbitrary.
constexpr SDL_FingerID kThumbA = 0x7f001234;
constexpr SDL_FingerID kThumbB = 41;

TEST_F(MultiTouch, TwoFingersMoveTwoHandsAndLiftingOneReleasesOnlyItsHand) {
  // The climber pulls itself up by both hands as they rise, so the gap between the hands is what
  // a finger's drag shows.
  auto gap = [&] { return Left().LocalHeight() - Right().LocalHeight(); };
  Push(SDL_FINGERDOWN, kThumbA, {800, 960});  // right half: the left hand
  Frame();
  ASSERT_TRUE(controller->movingLeftHand);
  float before = gap();
  Push(SDL_FINGERMOTION, kThumbA, {800, 840});  // one unit down lifts the hand one unit
  Frame();
  EXPECT_NEAR(gap(), before + 1, 1e-3f);

  Push(SDL_FINGERDOWN, kThumbB, {250, 960});  // left half: the right hand takes over
  Frame();
  EXPECT_TRUE(controller->movingRightHand);
  EXPECT_TRUE(Left().clasping);
  before = gap();
  Push(SDL_FINGERMOTION, kThumbB, {250, 840});
  Frame();
  EXPECT_NEAR(gap(), before - 1, 1e-3f);

  // The first finger lifts: the second keeps its hand and goes on moving it.
  Push(SDL_FINGERUP, kThumbA, {800, 840});
  Frame();
  EXPECT_TRUE(controller->movingRightHand);
  EXPECT_FALSE(Right().clasping);
  before = gap();
  Push(SDL_FINGERMOTION, kThumbB, {250, 780});
  Frame();
  EXPECT_NEAR(gap(), before - 0.5f, 1e-3f);

  Push(SDL_FINGERUP, kThumbB, {250, 780});
  Frame();
  EXPECT_FALSE(controller->movingRightHand);
  EXPECT_TRUE(Right().clasping);
}

TEST_F(MultiTouch, TwoRealFingersSwipingDownFling) {
  struct Case {
    engine::Vec2 a, b;
    bool fling;
  };
  for (const Case& c : {Case{{300, 700}, {800, 700}, true},  // one thumb on each side
                        Case{{200, 700}, {400, 1000}, false}}) {
    SCOPED_TRACE(c.b.x);
    pc->ResetPlayer();
    t.StepSeconds(0.3);
    Push(SDL_FINGERDOWN, kThumbA, c.a);
    Push(SDL_FINGERDOWN, kThumbB, c.b);
    Frame();
    Push(SDL_FINGERMOTION, kThumbA, c.a + engine::Vec2{0, -300});
    Push(SDL_FINGERMOTION, kThumbB, c.b + engine::Vec2{0, -300});
    Frame(5);
    Push(SDL_FINGERUP, kThumbA, c.a + engine::Vec2{0, -300});
    Push(SDL_FINGERUP, kThumbB, c.b + engine::Vec2{0, -300});
    Frame(2);
    EXPECT_EQ(pc->currentlyFlinging, c.fling);
  }
}

TEST_F(MultiTouch, MouseEventsMadeFromTouchesAreNotASecondFinger) {
  Push(SDL_FINGERDOWN, kThumbA, {800, 960});
  SDL_Event mouse{};
  mouse.type = SDL_MOUSEBUTTONDOWN;
  mouse.button.which = SDL_TOUCH_MOUSEID;
  mouse.button.button = SDL_BUTTON_LEFT;
  mouse.button.x = 250;
  mouse.button.y = 960;
  SDL_PushEvent(&mouse);
  Frame();
  EXPECT_EQ(t.GetInput().TouchCount(), 1);
  EXPECT_TRUE(controller->movingLeftHand);
  EXPECT_FALSE(controller->movingRightHand);
}

}  // namespace
}  // namespace handhold::test
