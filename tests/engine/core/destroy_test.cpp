#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recorder.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

TEST(DestroyTest, RefsReadEmptyOnlyAfterTheEndOfTickSweep) {
  Journal journal;  // outlives the engine, whose shutdown hooks still write to it
  TestEngine t;
  auto& parent = t.Create("parent");
  auto& child = t.Create("child", &parent);
  auto& rec = child.AddComponent<Recorder>(journal, "c");
  Ref<SceneObject> parentRef(parent);
  Ref<SceneObject> childRef(child);
  Ref<Recorder> recRef(rec);
  Ref<Component> asBase = recRef;

  t.GetEngine().Destroy(parent);
  // Deferred: still there until the tick ends, but flagged.
  ASSERT_TRUE(parentRef);
  EXPECT_TRUE(childRef->IsDestroyRequested());
  EXPECT_TRUE(recRef->IsDestroyRequested());
  t.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(recRef);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(recRef.Get(), nullptr);
  EXPECT_TRUE(t.GetEngine().ActiveScene().Roots().empty());
}

TEST(DestroyTest, SlotReuseNeverRevivesAnOldRef) {
  TestEngine t;
  Ref<SceneObject> old(t.Create("first"));
  t.GetEngine().Destroy(*old);
  t.Step();
  // The freed slot goes to the next object; the old handle must not see it.
  auto& next = t.Create("second");
  EXPECT_FALSE(old);
  EXPECT_TRUE(Ref<SceneObject>(next));
}

TEST(DestroyTest, ComponentAloneGoesAndItsObjectStays) {
  Journal journal;  // outlives the engine, whose shutdown hooks still write to it
  TestEngine t;
  auto& o = t.Create("obj");
  auto& a = o.AddComponent<Recorder>(journal, "a");
  o.AddComponent<Recorder>(journal, "b");
  t.Step();
  journal.clear();
  Ref<Recorder> aRef(a);
  t.GetEngine().Destroy(a);
  t.Step();
  EXPECT_FALSE(aRef);
  EXPECT_THAT(journal, ElementsAre("b:FixedUpdate", "b:Update", "b:LateUpdate", "a:OnDisable",
                                   "a:OnDestroy"));
  ASSERT_EQ(o.Components().size(), 1u);
  EXPECT_EQ(o.GetComponent<Recorder>()->name_, "b");
}

// Destroys a second object from its own OnDestroy, the way a spawner clears what it spawned.
class Chain : public Component {
 public:
  Ref<SceneObject> next;

 protected:
  void OnDestroy() override {
    if (auto* n = next.Get()) GetEngine().Destroy(*n);
  }
};

TEST(DestroyTest, DestroyRequestedFromOnDestroyIsSweptInTheSameTick) {
  Journal journal;  // outlives the engine, whose shutdown hooks still write to it
  TestEngine t;
  auto& first = t.Add<Chain>("first");
  auto& second = t.Add<Recorder>("second", journal, "s");
  first.next = &second.GetObject();
  Ref<SceneObject> secondRef(second.GetObject());
  t.GetEngine().Destroy(first.GetObject());
  t.Step();
  EXPECT_FALSE(secondRef);
  EXPECT_THAT(journal, ElementsAre("s:Awake", "s:OnEnable", "s:Start", "s:Update", "s:LateUpdate",
                                   "s:OnDisable", "s:OnDestroy"));
}

TEST(DestroyTest, ObjectDestroyedNotificationNamesEveryObjectOfTheSubtree) {
  TestEngine t;
  std::vector<std::string> gone;
  t.GetEngine().objectDestroyed.Subscribe([&](SceneObject& o) { gone.push_back(o.Name()); });
  auto& root = t.Create("root");
  t.Create("leaf", &t.Create("mid", &root));
  t.GetEngine().Destroy(root);
  t.Step();
  EXPECT_THAT(gone, ElementsAre("root", "mid", "leaf"));
}

TEST(DestroyTest, EngineShutdownRunsDestroyHooks) {
  Journal journal;
  {
    TestEngine t;
    t.Add<Recorder>("obj", journal, "r");
    journal.clear();
  }
  EXPECT_THAT(journal, ElementsAre("r:OnDisable", "r:OnDestroy"));
}

}  // namespace
}  // namespace engine::test
