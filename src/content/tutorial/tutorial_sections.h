// The tutorial's twelve authored sections, one stored template per TutorialStep, and the
// heights they are placed at. Each section is a lesson sign and the trigger areas that run its
// lesson where the climber passes; the two-stage lessons (powerups, unclimbable rock) carry two
// triggers of the same step. The numbers a level designer tunes live here.
//
//   const TutorialSections sections = RegisterTutorialSections(engine);
//   BuildTutorialManager(scene, sections);   // removes itself outside Tutorial mode
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/template_registry.h"
#include "mountain/tutorial_step.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace handhold {

class TutorialManager;

// One lesson as authored: where its section goes, what its sign says and where its triggers are
// (heights above the section's origin).
struct TutorialLesson {
  TutorialStep step;
  float height;  // world height of the section's origin
  std::string heading;
  std::string body;
  float signHeight;
  std::vector<float> triggerHeights;
};

// The twelve lessons in climbing order.
const std::array<TutorialLesson, kTutorialStepCount>& TutorialLessons();

struct TutorialSections {
  std::array<engine::TemplateHandle, kTutorialStepCount> templates{};
  std::array<float, kTutorialStepCount> heights{};
};

// Registers "TutorialSection<Step>" for every step.
TutorialSections RegisterTutorialSections(engine::Engine& engine);

// The "TutorialManager" object of the game scene, given the sections.
TutorialManager& BuildTutorialManager(engine::Scene& scene, const TutorialSections& sections);

// Trigger areas span the face and are this tall.
inline constexpr float kTutorialTriggerWidth = 12;
inline constexpr float kTutorialTriggerHeight = 1;
// Triggers meet only ordinary shapes (the climber) and never the kill areas or the floor, so a
// section stays whole below the view and its lessons can run again after a fall.
inline constexpr unsigned kTutorialTriggerCategory = 0x0008;

}  // namespace handhold
