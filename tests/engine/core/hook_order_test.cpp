/*
 * Records the hooks that components receive and compares them with the exact expected sequence,
 * through creation, activation, enabling, ticking and destruction. Tests share a journal that
 * recorders append to, and often clear it before the action of interest so that earlier hooks
 * don't count. Within a tick the usual order is Start, due physics steps, Update and LateUpdate.
 * Whether FixedUpdate appears depends on how many ticks of 1/60 s have passed against the 0.02 s
 * step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "recorder.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class HookOrderTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine, whose shutdown hooks still write to it
  TestEngine t;
};

TEST_F(HookOrderTest, ActiveObjectRunsEveryHookInOrderAndNothingAfterDestroy) {
  auto& r = t.Add<Recorder>("obj", journal, "r");
  EXPECT_THAT(journal, ElementsAre("r:Awake", "r:OnEnable"));  // at creation, before any tick
  journal.clear();
  t.Step();  // tick 1: 1/60 s is less than one physics step
  EXPECT_THAT(journal, ElementsAre("r:Start", "r:Update", "r:LateUpdate"));
  journal.clear();
  t.Step();  // tick 2: 2/60 s passes the first 0.02 s step
  EXPECT_THAT(journal, ElementsAre("r:FixedUpdate", "r:Update", "r:LateUpdate"));
  journal.clear();
  t.GetEngine().Destroy(r.GetObject());
  t.Step();
  EXPECT_THAT(journal, ElementsAre("r:OnDisable", "r:OnDestroy"));
  journal.clear();
  t.Step(5);
  EXPECT_TRUE(journal.empty());
}

TEST_F(HookOrderTest, InactiveObjectWakesOnFirstActivationOnly) {
  auto& o = t.Create("obj");
  o.SetActive(false);
  o.AddComponent<Recorder>(journal, "r");
  t.Step();
  EXPECT_TRUE(journal.empty());
  o.SetActive(true);
  // Activation wakes the component at once, without waiting for a tick.
  EXPECT_THAT(journal, ElementsAre("r:Awake", "r:OnEnable"));
  journal.clear();
  o.SetActive(false);
  o.SetActive(true);
  t.Step();
  // Awake is not repeated, and Start still waited for a tick. FixedUpdate appears because the
  // empty Step above was tick 1, so this one reaches 2/60 s.
  EXPECT_THAT(journal, ElementsAre("r:OnDisable", "r:OnEnable", "r:Start", "r:FixedUpdate",
                                   "r:Update", "r:LateUpdate"));
}

TEST_F(HookOrderTest, ParentDeactivationReachesChildrenAndDestroyedInactiveObjectSkipsOnDisable) {
  auto& parent = t.Create("parent");
  auto& child = t.Create("child", &parent);
  child.AddComponent<Recorder>(journal, "c");
  journal.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_THAT(journal, ElementsAre("c:OnDisable"));
  journal.clear();
  t.Step();
  EXPECT_TRUE(journal.empty());
  t.GetEngine().Destroy(parent);
  t.Step();
  // OnDisable already ran when the parent was deactivated, so it isn't sent twice.
  EXPECT_THAT(journal, ElementsAre("c:OnDestroy"));
}

TEST_F(HookOrderTest, DisabledComponentWakesButStartsOnlyWhenEnabled) {
  auto& o = t.Create("obj");
  // Built inside a build scope so the component can be disabled before it wakes.
  Recorder* r = nullptr;
  // Build holds back the wake-up until the lambda returns; outside it, AddComponent on an active
  // object would run OnEnable before SetEnabled could stop it.
  t.GetEngine().Build([&] {
    r = &o.AddComponent<Recorder>(journal, "r");
    r->SetEnabled(false);
  });
  EXPECT_THAT(journal, ElementsAre("r:Awake"));
  journal.clear();
  t.Step(3);
  EXPECT_TRUE(journal.empty());
  r->SetEnabled(true);
  // Tick 4 ends at about 0.067 s and brings the third physics step, due at 0.06 s, so exactly one
  // FixedUpdate is logged.
  t.Step();
  EXPECT_THAT(journal,
              ElementsAre("r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"));
}

// Spawns a Recorder during its own Update, once.
class Spawner : public Component {
 public:
  Spawner(Journal& j) : journal(j) {}
  Journal& journal;
  bool spawned = false;

 protected:
  void Update() override {
    if (spawned) return;
    spawned = true;
    journal.push_back("spawn");
    GetEngine().CreateObject("late").AddComponent<Recorder>(journal, "late");
  }
};

TEST_F(HookOrderTest, ObjectCreatedDuringUpdateStartsBeforeLateUpdateAndUpdatesNextTick) {
  t.Add<Spawner>("spawner", journal);
  t.Step();
  EXPECT_THAT(journal,
              ElementsAre("spawn", "late:Awake", "late:OnEnable", "late:Start", "late:LateUpdate"));
  journal.clear();
  t.Step();
  EXPECT_THAT(journal, ElementsAre("late:FixedUpdate", "late:Update", "late:LateUpdate"));
}

// Destroys another object during its Update.
class Killer : public Component {
 public:
  Ref<SceneObject> victim;

 protected:
  void Update() override {
    // Destroy only makes a request here, and the Ref gives null once the victim is gone, so later
    // ticks do nothing.
    if (auto* v = victim.Get()) GetEngine().Destroy(*v);
  }
};

TEST_F(HookOrderTest, ObjectDestroyedEarlierInThePassGetsNoFurtherHooks) {
  // The killer is added first so that its Update comes before the victim's.
  auto& killer = t.Add<Killer>("killer");
  auto& victim = t.Add<Recorder>("victim", journal, "v");
  killer.victim = &victim.GetObject();
  journal.clear();
  t.Step();
  // Its Start ran before the Update pass; the Update and LateUpdate after the request did not.
  EXPECT_THAT(journal, ElementsAre("v:Start", "v:OnDisable", "v:OnDestroy"));
}

TEST_F(HookOrderTest, TemplateComponentsWakeTogetherAfterTheBuilderHasWiredThem) {
  struct Needy : Component {
    bool sawPartner = false;
    void Awake() override { sawPartner = GetObject().GetComponent<Recorder>() != nullptr; }
  };
  t.GetEngine().Templates().Register("Pair", [&](SceneObject& root) {
    // Added before its partner, so an Awake run straight away would find no Recorder.
    root.AddComponent<Needy>();
    root.AddComponent<Recorder>(journal, "partner");
  });
  SceneObject* made = t.GetEngine().Instantiate("Pair", nullptr, Vec3{1, 2, 3});
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetComponent<Needy>()->sawPartner);
  EXPECT_EQ(made->GetTransform().Position(), (Vec3{1, 2, 3}));
  EXPECT_THAT(journal, ElementsAre("partner:Awake", "partner:OnEnable"));
}

TEST_F(HookOrderTest, PhysicsStepsFollowScaledTimeFivePerSixTicks) {
  struct Counter : Component {
    int steps = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
      ++steps;
      // Inside a physics step DeltaTime gives the fixed step, not the tick's 1/60 s.
      fixedDelta = GetTime().DeltaTime();
    }
  };
  auto& c = t.Add<Counter>("c");
  // 60 ticks are 1 s, or 50 steps of 0.02 s. Scale 0 adds none, and scale 0.5 gives 0.5 s, or 25
  // more.
  t.Step(60);
  EXPECT_EQ(c.steps, 50);
  EXPECT_FLOAT_EQ(c.fixedDelta, 0.02f);
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(60);
  EXPECT_EQ(c.steps, 50);
  t.GetEngine().GetTime().SetTimeScale(0.5f);
  t.Step(60);
  EXPECT_EQ(c.steps, 75);
}

TEST_F(HookOrderTest, AppPauseReachesLiveComponentsOnly) {
  t.Add<Recorder>("a", journal, "a");
  auto& b = t.Add<Recorder>("b", journal, "b");
  b.SetEnabled(false);
  journal.clear();
  t.GetEngine().SetAppPaused(true);
  t.GetEngine().SetAppPaused(false);
  EXPECT_THAT(journal, ElementsAre("a:Pause", "a:Resume"));
}

}  // namespace
}  // namespace engine::test
