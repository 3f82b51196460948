// The tutorial manager with small sections of its own (one trigger each, ten units apart) beside a
// real climber and run controller: sections placed as the climber rises, one a frame; triggers
// that answer the climber only and act once; an empty section slot; a fall before the end, which
// puts the climber back at the section below it; and the end lesson, which ends the run.
#include "mountain/tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "mountain/tutorial_trigger.h"
#include "support/run_fixture.h"

namespace handhold {
namespace {

constexpr float kSectionSpacing = 10;
constexpr float kTriggerAbove = 4;

class TutorialManagerTest : public test::RunFixture {
 protected:
  // The run's cast in `mode`, plus a tutorial manager whose section i stands at i x 10 with one
  // trigger 4 above it; `emptySlot` leaves that section out.
  void BeginTutorial(GameMode mode = GameMode::Tutorial, int emptySlot = -1) {
    engine::Engine& e = t.GetEngine();
    for (int i = 0; i < kTutorialStepCount; ++i) {
      if (i == emptySlot) continue;
      const auto step = static_cast<TutorialStep>(i);
      templates[static_cast<size_t>(i)] = e.Templates().Register(
          "TestSection" + std::to_string(i), [step](engine::SceneObject& root) {
            engine::SceneObject& area = root.GetEngine().CreateObject("Trigger", &root);
            area.GetTransform().SetLocalPosition({0, kTriggerAbove, 0});
            area.AddComponent<engine::BoxCollider>(engine::Vec2{12, 1}).SetTrigger(true);
            area.AddComponent<TutorialTrigger>().step = step;
          });
    }
    Begin(mode);
    e.Build([&] {
      manager = &t.Add<TutorialManager>("TutorialManager");
      manager->tutorialPrefabs = templates;
      for (int i = 0; i < kTutorialStepCount; ++i) {
        manager->tutorialStepHeights[static_cast<size_t>(i)] = kSectionSpacing * i;
      }
    });
    t.Step();
  }

  int SectionsPlaced() {
    int placed = 0;
    for (int i = 0; i < kTutorialStepCount; ++i) {
      if (t.GetEngine().Find("TestSection" + std::to_string(i)) != nullptr) ++placed;
    }
    return placed;
  }
  // Stands the climber's origin at a world height for a few physics steps.
  void ClimberAt(float worldY) {
    const float climbed = worldY - pc->startPos.y;
    pc->GetTransform().SetPosition({0, worldY, 0});
    pc->climbedHeight = climbed;
    t.Step(3);
  }

  std::array<engine::TemplateHandle, kTutorialStepCount> templates{};
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, OutsideTheTutorialItRemovesItselfAndPlacesNothing) {
  BeginTutorial(GameMode::Infinite);
  t.Step();
  EXPECT_EQ(t.GetEngine().FindComponent<TutorialManager>(), nullptr);
  EXPECT_EQ(SectionsPlaced(), 0);
  EXPECT_FALSE(TutorialTrigger::tutorialManager);
}

TEST_F(TutorialManagerTest, SectionsArePlacedTwentyAheadOneAFrame) {
  BeginTutorial();
  // Section 0 on waking; 10 < 0 + 20 and 0 < 20 place sections 1 and 2 over the next frames.
  EXPECT_GE(SectionsPlaced(), 1);
  t.Step(3);
  EXPECT_EQ(manager->currentStep, 2);
  EXPECT_EQ(SectionsPlaced(), 3);
  // Far ahead: one more section a frame until caught up.
  pc->climbedHeight = 120;
  t.Step();
  EXPECT_EQ(manager->currentStep, 3);
  t.Step();
  EXPECT_EQ(manager->currentStep, 4);
  t.Step(20);
  EXPECT_EQ(manager->currentStep, static_cast<int>(TutorialStep::End));
  EXPECT_EQ(SectionsPlaced(), kTutorialStepCount);
}

TEST_F(TutorialManagerTest, AnEmptySectionSlotIsLoggedAndSkipped) {
  BeginTutorial(GameMode::Tutorial, static_cast<int>(TutorialStep::Dodging));
  pc->climbedHeight = 15;
  t.Step(5);
  EXPECT_TRUE(t.Log().Contains("TutorialManager has no section for step Dodging"));
  EXPECT_GE(manager->currentStep, 3);
  EXPECT_EQ(t.GetEngine().Find("TestSection2"), nullptr);
  EXPECT_NE(t.GetEngine().Find("TestSection3"), nullptr);
}

TEST_F(TutorialManagerTest, OnlyTheClimberSetsOffATriggerAndATriggerActsOnce) {
  BeginTutorial();
  t.Step(3);
  // The climber starts on the first section's trigger.
  const std::vector<TutorialStep> atStart{TutorialStep::BasicClimbing};
  ASSERT_EQ(manager->LessonsFired(), atStart);
  // A rock falling through the stamina section's trigger (world 14) is not the climber.
  engine::SceneObject& rock = t.Create("Rock");
  rock.GetTransform().SetPosition({0, 16, 0});
  auto& body = rock.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
  rock.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1}).SetTrigger(true);
  body.SetVelocity({0, -10});
  t.Step(30);
  EXPECT_EQ(manager->LessonsFired(), atStart);

  // The climber passes it, comes back down through it and up again: one lesson.
  ClimberAt(kSectionSpacing + kTriggerAbove);
  ClimberAt(8);
  ClimberAt(kSectionSpacing + kTriggerAbove);
  EXPECT_EQ(manager->LessonsFired(),
            (std::vector<TutorialStep>{TutorialStep::BasicClimbing, TutorialStep::Stamina}));
  EXPECT_TRUE(t.Log().Contains("StepTriggerVolumeHit :Stamina"));
}

TEST_F(TutorialManagerTest, AFallRestartsFromTheSectionBelowWithItsLessonsReArmed) {
  BeginTutorial();
  ClimberAt(3 * kSectionSpacing + kTriggerAbove);  // the rocks lesson at world 34
  ASSERT_EQ(manager->LessonsFired(),
            (std::vector<TutorialStep>{TutorialStep::BasicClimbing, TutorialStep::Rocks}));
  ClimberAt(3 * kSectionSpacing + 6);
  pc->DoDamage(1000);
  t.Step();
  EXPECT_TRUE(gm->gameActive) << "a fall is no end of the tutorial";
  EXPECT_EQ(manager->Restarts(), 1);
  EXPECT_FALSE(t.Log().Contains("YOU'RE READY!"));
  EXPECT_FLOAT_EQ(pc->GetTransform().Position().y, 3 * kSectionSpacing);
  EXPECT_FLOAT_EQ(pc->GetHealthPercentage(), 1);
  // Climbing on through the same section runs its lesson again.
  ClimberAt(3 * kSectionSpacing + kTriggerAbove);
  EXPECT_EQ(manager->LessonsFired(),
            (std::vector<TutorialStep>{TutorialStep::BasicClimbing, TutorialStep::Rocks,
                                       TutorialStep::Rocks}));
}

TEST_F(TutorialManagerTest, TheEndLessonEndsTheRunOnItsMessage) {
  BeginTutorial();
  pc->climbedHeight = 120;
  t.Step(15);
  ASSERT_EQ(manager->currentStep, static_cast<int>(TutorialStep::End));
  ClimberAt(11 * kSectionSpacing + kTriggerAbove);
  EXPECT_TRUE(manager->TutorialFinished());
  EXPECT_FALSE(gm->gameActive);
  EXPECT_TRUE(t.Log().Contains("YOU'RE READY!"));
  // Dying after the end changes nothing.
  EXPECT_FALSE(manager->RestartFromSectionBelowClimber());
}

}  // namespace
}  // namespace handhold
