/*
 * Checks tweens as the engine runs them: on its ticks, in game time or real time, and tied to the
 * life of a scene object or component. Each test gets a fresh engine, creates objects, starts
 * tweens on them and steps the engine, which drives the values through a transform or a getter and
 * setter pair. Several cases then destroy a target and check that its tween goes inactive instead
 * of writing to something that is gone. Sixty ticks make a second, so Step(15) covers 0.25 s.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include "engine/tween/transform_tweens.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// A component with a field a tween drives, as the climber's fling speed is.
class Gauge : public Component {
 public:
  float level = 0;
};

// Asks for its object's destruction late in a tick, after the tweens have run.
class LateSelfDestruct : public Component {
 public:
  bool armed = false;

 protected:
  void LateUpdate() override {
    if (armed) GetEngine().Destroy(GetObject());
  }
};

class TweenSystemTest : public ::testing::Test {
 protected:
  test::TestEngine t;
  // Must stay declared after t: members are initialised in declaration order, and this one needs
  // the engine t holds.
  TweenSystem& tweens = TweenSystem::Of(t.GetEngine());
};

TEST_F(TweenSystemTest, TransformTweensRunOnTheEnginesTicks) {
  SceneObject& panel = t.Create("Panel");
  Transform& transform = panel.GetTransform();
  transform.SetLocalScale({0, 0, 0});
  // 0.3 s is 18 ticks, so 15 ticks are 5/6 of the way. A linear ease would give 0.83 there and
  // miss the 0.9 bound below; out-quadratic gives 1 - (1/6)^2, about 0.97.
  auto grow = TweenLocalScale(transform, 1, 0.3f);
  auto move = TweenLocalPosition(transform, {2, 4, 0}, 0.5f);
  auto turn = TweenLocalRotation(transform, 90, 0.5f);
  move->SetEase(Ease::Linear);
  turn->SetEase(Ease::Linear);
  t.Step(15);
  EXPECT_NEAR(transform.LocalPosition().x, 1, 1e-4f);
  EXPECT_NEAR(transform.LocalPosition().y, 2, 1e-4f);
  EXPECT_NEAR(transform.LocalRotation(), 45, 1e-3f);
  EXPECT_GT(transform.LocalScale().x, 0.9f);
  // This brings the total to 30 ticks, the full 0.5 s. The end values are compared exactly because
  // a finished tween must land on its target with no rounding left over.
  t.Step(15);
  EXPECT_EQ(transform.LocalScale(), Vec3(1, 1, 1));
  EXPECT_EQ(transform.LocalPosition(), Vec3(2, 4, 0));
  EXPECT_EQ(transform.LocalRotation(), 90);
  EXPECT_EQ(tweens.Manager().Count(), 0u);
}

TEST_F(TweenSystemTest, WorldPositionAndRotationFollowTheParent) {
  SceneObject& parent = t.Create("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetRotation(30);
  SceneObject& child = t.Create("Child", &parent);
  // The target is in world space, so the parent's offset and 30 degree turn must be undone: world
  // (10, 5) is about (2.5, 4.33) in the parent's frame.
  TweenPosition(child.GetTransform(), {10, 5, 0}, 0.25f);
  TweenRotation(child.GetTransform(), 0, 0.25f);
  t.Step(15);
  EXPECT_NEAR(child.GetTransform().Position().x, 10, 1e-4f);
  EXPECT_NEAR(child.GetTransform().Position().y, 5, 1e-4f);
  EXPECT_NEAR(child.GetTransform().Rotation(), 0, 1e-3f);
}

TEST_F(TweenSystemTest, AnUnscaledTweenRunsWhileTheGameIsPausedAndAScaledOneStandsStill) {
  SceneObject& menu = t.Create("Menu");
  SceneObject& rock = t.Create("Rock");
  auto menuTween = TweenLocalPosition(menu.GetTransform(), {0, 10, 0}, 0.5f);
  menuTween->SetUnscaled();
  TweenLocalPosition(rock.GetTransform(), {0, 10, 0}, 0.5f);
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(30);
  EXPECT_EQ(menu.GetTransform().LocalPosition().y, 10);
  EXPECT_EQ(rock.GetTransform().LocalPosition().y, 0);
  t.GetEngine().GetTime().SetTimeScale(1);
  // 0.5 s needs 30 ticks; the extra one leaves room at the boundary. None of the paused ticks may
  // count towards the duration.
  t.Step(31);
  EXPECT_EQ(rock.GetTransform().LocalPosition().y, 10);
}

TEST_F(TweenSystemTest, ATweenDiesWithItsObjectAndNeverTouchesItAfterTheDestroyRequest) {
  SceneObject& rock = t.Create("Rock");
  auto shrink = TweenLocalScale(rock.GetTransform(), 0, 1);
  int kills = 0;
  shrink->OnKill([&] { ++kills; });
  t.Step(10);
  t.GetEngine().Destroy(rock);
  int writesAfter = 0;
  // Hooked up only after the destroy request, so the count covers just the updates that would
  // touch a dying object. It must stay at zero through the next tick.
  shrink->OnUpdate([&] { ++writesAfter; });
  t.Step();
  EXPECT_FALSE(shrink->IsActive());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(writesAfter, 0);
  t.Step(60);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(tweens.Manager().Count(), 0u);
}

// The request comes from LateUpdate in tick 3, when that tick's tween update is already over. Only
// the sweep at the end of the same tick can still kill the tween in time, and the kill callback
// records the tick to prove it was not put off to tick 4.
TEST_F(TweenSystemTest, TheSweepKillsTheTweenInTheTickOfTheDestroyRequest) {
  LateSelfDestruct& bird = t.Add<LateSelfDestruct>("Bird");
  auto flap = TweenLocalRotation(bird.GetTransform(), 30, 1);
  uint64_t killedAtTick = 0;
  flap->OnKill([&] { killedAtTick = t.GetEngine().GetTime().TickCount(); });
  t.Step(2);
  bird.armed = true;
  t.Step();
  EXPECT_FALSE(flap->IsActive());
  EXPECT_EQ(killedAtTick, 3u) << "killed by the sweep of the tick that asked, before the free";
}

TEST_F(TweenSystemTest, DestroyingAParentKillsTheTweensOfItsChildrenAtTheSweep) {
  SceneObject& widget = t.Create("Widget");
  SceneObject& label = t.Create("Label", &widget);
  // Linked to the child, while only the parent is destroyed below, so the kill has to reach down
  // the hierarchy.
  auto fade = tweens.To<float>(
      label, [] { return 0.0f; }, [](const float&) {}, 1, 1);
  auto popup = tweens.CreateSequence(widget);
  popup->Append(TweenLocalScale(widget.GetTransform(), 1, 0.2f)).AppendInterval(0.5f);
  // With auto-kill off, finishing would not make the sequence inactive. After 3 ticks of its 0.7 s
  // it is not finished either, so only the destruction can explain the result.
  popup->SetAutoKill(false);
  t.Step(3);
  t.GetEngine().Destroy(widget);
  t.Step();
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(popup->IsActive());
}

TEST_F(TweenSystemTest, ATweenLinkedToAComponentDiesWithTheComponentAlone) {
  Gauge& gauge = t.Add<Gauge>("Climber");
  // Both lambdas hold a reference to the component, so the tween must stop before the component is
  // freed, even though its object stays.
  auto rise = tweens.To<float>(
      gauge, [&] { return gauge.level; }, [&](const float& v) { gauge.level = v; }, 40, 0.5f);
  t.Step(5);
  float reached = gauge.level;
  EXPECT_GT(reached, 0);
  t.GetEngine().Destroy(gauge);
  t.Step();
  EXPECT_FALSE(rise->IsActive());
  EXPECT_NE(t.GetEngine().Find("Climber"), nullptr) << "the object lives on";
}

TEST_F(TweenSystemTest, ALinkedTweenInsideASequenceStopsWhileTheSequenceGoesOn) {
  SceneObject& holder = t.Create("Holder");
  SceneObject& doomed = t.Create("Doomed");
  auto seq = tweens.CreateSequence(holder);
  auto doomedMove = TweenLocalPosition(doomed.GetTransform(), {5, 0, 0}, 0.25f);
  auto holderMove = TweenLocalPosition(holder.GetTransform(), {5, 0, 0}, 0.25f);
  // The sequence lasts 0.5 s, or 30 ticks, and the doomed half is cut off at tick 3. The 40 ticks
  // that follow are enough for the second half to play out in full.
  seq->Append(doomedMove).Append(holderMove);
  t.Step(3);
  t.GetEngine().Destroy(doomed);
  t.Step(40);
  EXPECT_FALSE(doomedMove->IsActive());
  EXPECT_EQ(holder.GetTransform().LocalPosition().x, 5);
}

TEST_F(TweenSystemTest, KillTweensOfStopsOnlyThatObjectsTweens) {
  SceneObject& badge = t.Create("Badge");
  SceneObject& bar = t.Create("Bar");
  Gauge& gauge = badge.AddComponent<Gauge>();
  auto grow = TweenLocalScale(badge.GetTransform(), 2, 1);
  auto fill = tweens.To<float>(
      gauge, [&] { return gauge.level; }, [&](const float& v) { gauge.level = v; }, 1, 1);
  auto other = TweenLocalScale(bar.GetTransform(), 2, 1);
  t.Step(6);
  // Two tweens count: one linked through the object's transform, one through its Gauge component.
  // Completing them writes their end values first, although only 6 of 60 ticks have run.
  EXPECT_EQ(tweens.KillTweensOf(badge, /*complete=*/true), 2);
  EXPECT_EQ(badge.GetTransform().LocalScale(), Vec3(2, 2, 2));
  EXPECT_EQ(gauge.level, 1);
  EXPECT_FALSE(grow->IsActive());
  EXPECT_FALSE(fill->IsActive());
  EXPECT_TRUE(other->IsActive());
  EXPECT_EQ(tweens.KillTweensOf(badge), 0);
}

TEST_F(TweenSystemTest, TweensStillHeldWhenTheEngineGoesAwayReadAsKilled) {
  std::shared_ptr<Tween> kept;
  {
    test::TestEngine other;
    SceneObject& o = other.Create("Thing");
    kept = TweenLocalScale(o.GetTransform(), 2, 1);
    // Keeps the tween from being dropped on completion, so the engine's teardown at the end of
    // this block is what must mark it killed. The shared pointer keeps the tween itself alive past
    // that.
    kept->SetAutoKill(false);
    other.Step(2);
  }
  EXPECT_FALSE(kept->IsActive());
  kept->Restart();  // must be harmless
}

}  // namespace
}  // namespace engine
