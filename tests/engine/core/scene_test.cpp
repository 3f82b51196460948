/*
 * Checks loading and replacing scenes, objects kept across loads, templates, and lookups by name
 * or component. The fixture registers two scene builders; LoadScene only queues a registered one,
 * and the next Step removes the old scene's objects, runs the builder and carries on with the
 * usual hooks. A name that is not registered fails at once with a log message. Recorders write the
 * hook order to the journal, as proof of what was destroyed and woken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recorder.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.GetEngine().Scenes().Register("Menu", [this](Scene& s) {
      s.CreateObject("menu").AddComponent<Recorder>(journal, "menu");
    });
    t.GetEngine().Scenes().Register("Game", [this](Scene& s) {
      auto& root = s.CreateObject("game");
      root.AddComponent<Recorder>(journal, "game");
      // Created through the engine with a parent, so it belongs under the root, not beside it.
      s.GetEngine().CreateObject("hand", &root);
    });
  }
  Journal journal;  // outlives the engine, whose shutdown hooks still write to it
  TestEngine t;
};

TEST_F(SceneTest, LoadIsAsynchronousAndReplacesTheOldScenesObjectsWithTheirHooks) {
  SceneLoad menu = t.GetEngine().LoadScene("Menu");
  EXPECT_FALSE(menu.Done());
  EXPECT_EQ(t.GetEngine().Find("menu"), nullptr);
  t.Step();
  EXPECT_TRUE(menu.Done());
  EXPECT_EQ(t.GetEngine().ActiveScene().Name(), "Menu");
  ASSERT_NE(t.GetEngine().Find("menu"), nullptr);
  journal.clear();

  SceneLoad game = t.GetEngine().LoadScene("Game");
  // One tick does it all: the old object's last hooks come first, then the new one wakes and
  // starts. FixedUpdate is due because this is tick 2, at 2/60 s.
  t.Step();
  EXPECT_TRUE(game.Done());
  EXPECT_EQ(t.GetEngine().Find("menu"), nullptr);
  EXPECT_NE(t.GetEngine().ActiveScene().Roots()[0]->GetTransform().Find("hand"), nullptr);
  EXPECT_THAT(journal,
              ElementsAre("menu:OnDisable", "menu:OnDestroy", "game:Awake", "game:OnEnable",
                          "game:Start", "game:FixedUpdate", "game:Update", "game:LateUpdate"));
}

TEST_F(SceneTest, KeptObjectSurvivesSceneChanges) {
  auto& main = t.Create("Main");
  main.AddComponent<Recorder>(journal, "main");
  auto& child = t.Create("child", &main);
  t.GetEngine().KeepAcrossScenes(main);
  // A Ref can tell whether the object still lives after the loads; the plain reference can't.
  Ref<SceneObject> mainRef(main);
  t.GetEngine().LoadScene("Menu");
  t.Step();
  t.GetEngine().LoadScene("Game");
  t.Step();
  ASSERT_TRUE(mainRef);
  EXPECT_EQ(&mainRef->GetScene(), &t.GetEngine().Survivors());
  // The child moved with its parent, though only the parent was named.
  EXPECT_EQ(&child.GetScene(), &t.GetEngine().Survivors());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "main:OnDestroy"), 0);
  EXPECT_EQ(t.GetEngine().Find("Main"), mainRef.Get());
}

TEST_F(SceneTest, KeepingAChildIsRefusedWithAHint) {
  auto& parent = t.Create("parent");
  auto& child = t.Create("child", &parent);
  t.GetEngine().KeepAcrossScenes(child);
  EXPECT_TRUE(t.Log().Contains("detach it first"));
  EXPECT_EQ(&child.GetScene(), &t.GetEngine().ActiveScene());
}

TEST_F(SceneTest, UnknownSceneFailsAtOnceAndLeavesTheSceneAlone) {
  t.Create("stay");
  SceneLoad load = t.GetEngine().LoadScene("Nowhere");
  EXPECT_TRUE(load.Done());
  EXPECT_TRUE(load.Failed());
  EXPECT_TRUE(t.Log().Contains("Scene 'Nowhere' is not registered"));
  // Shows that no load was left queued to clear the scene later.
  t.Step();
  EXPECT_NE(t.GetEngine().Find("stay"), nullptr);
}

TEST_F(SceneTest, TemplatesInstantiateByNameOrHandleUnderAParent) {
  TemplateHandle rock = t.GetEngine().Templates().Register("Rock", [](SceneObject& root) {
    auto& shard = root.GetEngine().CreateObject("shard", &root);
    shard.GetTransform().SetLocalPosition({1, 0, 0});
  });
  auto& parent = t.Create("spawner");
  parent.GetTransform().SetPosition({10, 0, 0});
  // The position is in world space: with the parent at x = 10, {10, 5, 0} becomes local {0, 5, 0},
  // and the shard, 1 further along x, is at {11, 5, 0}.
  SceneObject* a = t.GetEngine().Instantiate("Rock", &parent, Vec3{10, 5, 0});
  SceneObject* b = t.GetEngine().Instantiate(rock);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Name(), "Rock");
  EXPECT_EQ(a->Parent(), &parent);
  EXPECT_EQ(a->GetTransform().LocalPosition(), (Vec3{0, 5, 0}));
  EXPECT_EQ(a->GetTransform().Find("shard")->Position(), (Vec3{11, 5, 0}));
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(t.GetEngine().Instantiate("Nothing"), nullptr);
  EXPECT_TRUE(t.Log().Contains("Template 'Nothing' is not registered"));
}

TEST_F(SceneTest, FindSkipsInactiveAndDoomedObjects) {
  auto& hidden = t.Create("x");
  hidden.SetActive(false);
  EXPECT_EQ(t.GetEngine().Find("x"), nullptr);
  auto& shown = t.Create("x");
  shown.AddComponent<Recorder>(journal, "r");
  EXPECT_EQ(t.GetEngine().Find("x"), &shown);
  EXPECT_EQ(t.GetEngine().FindComponent<Recorder>(), shown.GetComponent<Recorder>());
  // The request alone hides the object from both lookups, before any tick removes it.
  t.GetEngine().Destroy(shown);
  EXPECT_EQ(t.GetEngine().Find("x"), nullptr);
  EXPECT_EQ(t.GetEngine().FindComponent<Recorder>(), nullptr);
}

TEST_F(SceneTest, ComponentLookupsWalkChildrenAndParents) {
  auto& root = t.Create("root");
  auto& mid = t.Create("mid", &root);
  auto& leaf = t.Create("leaf", &mid);
  auto& onLeaf = leaf.AddComponent<Recorder>(journal, "leaf");
  auto& onRoot = root.AddComponent<Recorder>(journal, "root");
  // The search starts with the object itself, so root finds its own before leaf's.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &onRoot);
  EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), &onLeaf);
  EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &onLeaf);
  EXPECT_EQ(mid.GetComponentInParent<Recorder>(), &onRoot);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);
  // This makes leaf inactive too, so the plain search finds nothing and only the one passing true
  // reaches it.
  mid.SetActive(false);
  EXPECT_EQ(mid.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(mid.GetComponentInChildren<Recorder>(true), &onLeaf);
}

}  // namespace
}  // namespace engine::test
