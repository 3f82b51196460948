/*
 * Turns a fixed table of lessons into scene-object templates and passes them to the tutorial
 * manager. Registration walks the table, files each lesson's height and template handle under its
 * step's number, and leaves each template with a builder that reads its lesson when it runs. The
 * builder hangs one sign and one trigger area per listed height under the root it is given.
 * Registration has to come first, because the manager is filled from its result.
 */
#include "content/tutorial/tutorial_sections.h"

#include <cstdint>
#include <string>

#include "content/tutorial/tutorial_sign.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "mountain/tutorial_manager.h"
#include "mountain/tutorial_trigger.h"

namespace handhold {

namespace {

using Step = TutorialStep;
using Picture = TutorialSign::Picture;

// The mask of ordinary shapes (the climber's body and hands).
constexpr uint16_t kDefaultCategory = 0x0001;
// Side of the square, in world units, for a lesson picture that has the slot to itself. Around the
// slot's centre at x -2.45 it spans -3.75 to -1.15, which stops short of the text column at -0.95.
constexpr float kPictureBox = 2.6f;

// Lists a lesson's pictures from back to front: the sign gives each later entry a higher sorting
// order. Each entry is a name in the art library, a size and an offset from the slot's centre.
std::vector<Picture> PicturesOf(Step step) {
  const engine::Vec2 box{kPictureBox, kPictureBox};
  switch (step) {
    case Step::BasicClimbing:
      return {{"tutorial/lesson_climb", box, {0, 0}}};
    case Step::Stamina:
      return {{"tutorial/lesson_stamina", box, {0, 0}}};
    case Step::Dodging:
      return {{"tutorial/lesson_dodge", box, {0, 0}}};
    case Step::Rocks:
      // The boxes overlap, x -1.15 to 0.55 against 0.1 to 1.2, so the smaller rock, listed second,
      // is drawn over the larger one.
      return {{"hazards/rock_2", {1.7f, 1.7f}, {-0.3f, 0.3f}},
              {"hazards/rock_1", {1.1f, 1.1f}, {0.65f, -0.7f}}};
    case Step::Herbs:
      // The herbs are the only pictures with a tint of their own, green and yellow to agree with
      // the lesson's wording; the rest keep the default white.
      return {{"pickups/herb_health", {1.3f, 1.3f}, {-0.6f, 0.3f}, engine::Color{0, 1, 0, 1}},
              {"pickups/herb_stamina",
               {1.3f, 1.3f},
               {0.6f, -0.4f},
               engine::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}}};
    case Step::Powerups:
      return {{"pickups/powerup_icon_health_regen", {1.8f, 1.8f}, {-0.3f, 0.25f}},
              {"pickups/coin_1", {0.9f, 0.9f}, {0.75f, -0.8f}}};
    case Step::Wind:
      // One picture used twice; both sizes keep the same 10 to 3 shape, so a new size should too
      // or the gusts will look stretched differently.
      return {{"effects/wind_gust", {2.4f, 0.72f}, {0, 0.5f}},
              {"effects/wind_gust", {1.8f, 0.54f}, {0.2f, -0.45f}}};
    case Step::JaggedTerrain:
      return {{"terrain/terrain_jagged", {2.4f, 2.04f}, {0, 0}}};
    case Step::SlipperyTerrain:
      return {{"terrain/terrain_slippery", {2.3f, 2.3f}, {0, 0}}};
    case Step::UnclimbableTerrain:
      return {{"terrain/terrain_unclimbable", {2.3f, 2.3f}, {0, 0}},
              {"tutorial/lesson_fling", {1.5f, 1.5f}, {0.5f, -0.5f}}};
    case Step::FlingCooldown:
      return {{"tutorial/lesson_recharge", box, {0, 0}}};
    case Step::End:
      return {{"backgrounds/summit_1", {2.34f, 2.6f}, {0, 0}}};
  }
  // A step value with no case above gets an empty list, which leaves the sign with just its board
  // and text.
  return {};
}

// Fills one section under the given root. Every position is local to that root, so the section
// lands correctly only when the root stands at the lesson's height: the powerups root at 70 puts
// its triggers at 72 and 79.
void BuildSection(engine::SceneObject& root, const TutorialLesson& lesson) {
  engine::Engine& engine = root.GetEngine();
  engine::SceneObject& signObject = engine.CreateObject("Sign", &root);
  signObject.GetTransform().SetLocalPosition({0, lesson.signHeight, 0});
  auto& sign = signObject.AddComponent<TutorialSign>();
  // The sign reads these fields once, in Start, so they must be set before it starts; later
  // changes would not show.
  sign.heading = lesson.heading;
  sign.body = lesson.body;
  sign.pictures = PicturesOf(lesson.step);

  int index = 0;
  for (float height : lesson.triggerHeights) {
    // Names count up in list order, so a two-stage lesson has Trigger0 below Trigger1.
    engine::SceneObject& area = engine.CreateObject("Trigger" + std::to_string(index++), &root);
    area.GetTransform().SetLocalPosition({0, height, 0});
    auto& shape = area.AddComponent<engine::BoxCollider>(
        engine::Vec2{kTutorialTriggerWidth, kTutorialTriggerHeight});
    shape.SetTrigger(true);
    // The area's own category comes first, then the mask of shapes it meets. The header's constant
    // is a plain unsigned, and the cast keeps its value as long as it fits 16 bits.
    shape.SetCollisionFilter(static_cast<uint16_t>(kTutorialTriggerCategory), kDefaultCategory);
    area.AddComponent<TutorialTrigger>().step = lesson.step;
  }
}

}  // namespace

// The table is built on the first call and the same one is returned afterwards, so references to
// its entries stay good between calls. Each entry gives step, section height, heading, body, sign
// height and trigger heights. The last two are added to the section height: the herb trigger is at
// 54 + 2 = 56, below the herbs at 62, and the second unclimbable trigger is at 133 + 8 = 141,
// below 145. Moving a section means checking these sums again.
const std::array<TutorialLesson, kTutorialStepCount>& TutorialLessons() {
  // Heights climb with the steps; the herb, jagged, slippery and unclimbable lessons place their
  // objects at the manager's own heights (62, 114, 125 and 145), just above their triggers.
  static const std::array<TutorialLesson, kTutorialStepCount> kLessons = {{
      {Step::BasicClimbing,
       0,
       "CLIMB!",
       "Press on one side of the screen and drag down to lift that hand; let go to grip. Lift "
       "both hands high and you pull yourself up. With a mouse: hold the left button on a side "
       "and drag down.",
       9.5f,
       {6}},
      {Step::Stamina,
       16,
       "STAMINA",
       "Every lift and grab costs stamina: the yellow bar. It fills again while you rest. Run "
       "out and your hands slip!",
       7,
       {4}},
      {Step::Dodging,
       30,
       "DODGE",
       "Swipe sideways from a bottom corner to jump aside: right from the bottom left, left "
       "from the bottom right. With a mouse: a quick sideways drag from a bottom corner.",
       7,
       {4}},
      {Step::Rocks,
       44,
       "LOOK OUT!",
       "Rocks fall from above and hurt. Dodge them! Your health is the red bar at the top.",
       6,
       {2}},
      {Step::Herbs,
       54,
       "HERBS",
       "Grab herbs as you climb. Green ones heal you, yellow ones give you stamina.",
       4.2f,
       {2}},
      {Step::Powerups,
       70,
       "POWERUPS",
       "Rings give you a boost for a while; a badge counts it down. Coins buy new looks in "
       "the CUSTOMISE menu.",
       5,
       {2, 9}},
      {Step::Wind,
       86,
       "WIND!",
       "While a gust blows, every hand move costs more stamina. Take it slowly.",
       6,
       {3}},
      {Step::JaggedTerrain,
       100,
       "JAGGED ROCK",
       "Dark red spiky rock hurts you whenever you grab it. Climb past it quickly.",
       6,
       {2}},
      {Step::SlipperyTerrain,
       117,
       "SLIPPERY ROCK",
       "Glossy streaked rock makes your hands slip. Keep your stamina up and push on.",
       4,
       {1}},
      {Step::UnclimbableTerrain,
       133,
       "NO HOLDS!",
       "Smooth grey slabs cannot be climbed: FLING past them. Swipe down with two fingers at "
       "once. On a computer: press Space, or drag down with both mouse buttons.",
       5,
       {1, 8}},
      {Step::FlingCooldown,
       156,
       "RECHARGE",
       "After a fling the blue bar fills up again. When it says READY you can fling again.",
       8,
       {4}},
      {Step::End, 172, "NEARLY THERE!", "Climb a little higher to finish the tutorial.", 3, {8}},
  }};
  return kLessons;
}

TutorialSections RegisterTutorialSections(engine::Engine& engine) {
  TutorialSections sections;
  for (const TutorialLesson& lesson : TutorialLessons()) {
    // The step's number is the index, not the place in the table, so the steps must be distinct
    // and below kTutorialStepCount; a repeated step would overwrite one slot and leave another at
    // its defaults.
    const auto i = static_cast<size_t>(lesson.step);
    sections.heights[i] = lesson.height;
    // The builder keeps a reference to the lesson, not a copy. That works because the table is
    // static; a lesson from a temporary list would be gone by the time the template is built.
    sections.templates[i] = engine.Templates().Register(
        "TutorialSection" + std::string(TutorialStepName(lesson.step)),
        [&lesson](engine::SceneObject& root) { BuildSection(root, lesson); });
  }
  return sections;
}

// Both arrays are indexed by step number, so a template and its height must stay in matching
// slots.
TutorialManager& BuildTutorialManager(engine::Scene& scene, const TutorialSections& sections) {
  auto& manager = scene.CreateObject("TutorialManager").AddComponent<TutorialManager>();
  manager.tutorialPrefabs = sections.templates;
  manager.tutorialStepHeights = sections.heights;
  return manager;
}

}  // namespace handhold
