// The showcase's controls answer scripted touches (the button counts, the slider sets the
// fountain, the toggle stills the shake) and its camera follows the climber round the loop.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "content/showcase/looping_path.h"
#include "content/showcase/periodic_shake.h"
#include "content/showcase/showcase_layout.h"
#include "content/showcase/showcase_panel.h"
#include "content/showcase/showcase_scene.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_toggle.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

class ShowcaseSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine& e = t.GetEngine();
    e.Scenes().Register(kShowcaseSceneName, BuildShowcaseScene);
    e.LoadScene(kShowcaseSceneName);
    t.Step();
    panel = e.FindComponent<ShowcasePanel>();
    ASSERT_NE(panel, nullptr);
    t.Step();  // the panel has started and wired its controls
  }

  // Where a control is on the screen once the layout groups have placed it, as touches see it.
  static engine::Rect BoundsOf(const engine::Component& control) {
    auto* rect = control.GetObject().GetComponent<engine::LayoutRect>();
    rect->GetCanvas()->UpdateLayout();
    return rect->ScreenBounds();
  }
  static engine::Vec2 CentreOf(const engine::Component& control) {
    return BoundsOf(control).Center();
  }
  // Plays touches written as "<ticks from now> down|move|up <x> <y>" lines, then the ticks they
  // take and a couple more.
  void Play(const std::string& lines) {
    const uint64_t now = t.GetEngine().GetTime().TickCount();
    std::string script;
    uint64_t last = 0;
    for (size_t start = 0; start < lines.size();) {
      size_t end = lines.find('\n', start);
      if (end == std::string::npos) end = lines.size();
      unsigned after = 0;
      char phase[8] = {};
      float x = 0, y = 0;
      if (std::sscanf(lines.substr(start, end - start).c_str(), "%u %7s %f %f", &after, phase, &x,
                      &y) == 4) {
        script += fmt::format("{} touch {} 0 {} {}\n", now + after, phase, x, y);
        last = std::max<uint64_t>(last, after);
      }
      start = end + 1;
    }
    engine::InputScriptParse parsed = engine::ParseInputScript(script);
    ASSERT_TRUE(parsed.Ok()) << parsed.errors.front();
    t.GetInput().PlayScript(std::move(parsed.script));
    t.Step(static_cast<int>(last) + 2);
  }
  void Tap(engine::Vec2 p) { Play(fmt::format("1 down {} {}\n2 up {} {}", p.x, p.y, p.x, p.y)); }

  engine::Camera& MainCamera() { return *engine::Camera::Main(t.GetEngine()); }
  engine::VirtualCamera& Rig() { return *t.GetEngine().FindComponent<engine::VirtualCamera>(); }
  bool Shaken() {
    const engine::Vec3 seen = MainCamera().GetTransform().Position();
    const engine::Vec3 raw = Rig().GetTransform().Position();
    return std::abs(seen.x - raw.x) + std::abs(seen.y - raw.y) > 1e-4f;
  }

  engine::test::TestEngine t;
  ShowcasePanel* panel = nullptr;
};

TEST_F(ShowcaseSceneTest, ButtonClicksCountIntoItsLabel) {
  EXPECT_EQ(panel->clickLabel->text, "Clicks: 0");
  const engine::Vec2 button = CentreOf(*panel->button);
  Tap(button);
  EXPECT_EQ(panel->clickLabel->text, "Clicks: 1");
  Tap(button);
  EXPECT_EQ(panel->clickLabel->text, "Clicks: 2");
  // A finger that lands on the button and leaves it before lifting is no click.
  Play(fmt::format("1 down {} {}\n2 move {} {}\n3 up {} {}", button.x, button.y, button.x,
                   button.y + 400, button.x, button.y + 400));
  EXPECT_EQ(panel->clickLabel->text, "Clicks: 2");
}

TEST_F(ShowcaseSceneTest, DraggingTheSliderSetsTheFountainAndItsLabel) {
  engine::ParticleSystem& fountain = *panel->fountain;
  EXPECT_EQ(panel->sliderLabel->text, ShowcasePanel::SparksText(ShowcaseLayout::kFountainRate));
  EXPECT_EQ(fountain.settings.emissionRate, ShowcaseLayout::kFountainRate);

  const engine::Vec2 handle = CentreOf(*panel->slider->handleRect);
  const engine::Rect track = BoundsOf(*panel->slider);
  // Grab the handle, drag it past the right end, lift.
  Play(fmt::format("1 down {} {}\n2 move {} {}\n3 move {} {}\n4 up {} {}", handle.x, handle.y,
                   handle.x + 60, handle.y, track.XMax() + 80, handle.y, track.XMax() + 80,
                   handle.y));
  EXPECT_EQ(panel->sliderLabel->text, "Sparks: 200/s");
  EXPECT_EQ(fountain.settings.emissionRate, ShowcaseLayout::kFountainMaxRate);

  // All the way left: the fountain stops throwing sparks and the last ones die away.
  const engine::Vec2 end = CentreOf(*panel->slider->handleRect);
  Play(fmt::format("1 down {} {}\n2 move {} {}\n3 up {} {}", end.x, end.y, track.x - 80, end.y,
                   track.x - 80, end.y));
  EXPECT_EQ(panel->sliderLabel->text, "Sparks: 0/s");
  EXPECT_EQ(fountain.settings.emissionRate, 0);
  t.StepSeconds(fountain.settings.lifetimeMax + 0.1);
  EXPECT_EQ(fountain.ParticleCount(), 0u);
}

TEST_F(ShowcaseSceneTest, TheToggleStillsThePeriodicShakeAndBringsItBack) {
  const PeriodicShake& shake = *panel->shake;
  const int period = static_cast<int>(shake.interval * 60) + 1;
  ASSERT_TRUE(t.StepUntil([&] { return Shaken(); }, period)) << "shakes on its own";

  EXPECT_TRUE(panel->toggle->IsOn());
  Tap(CentreOf(*panel->toggle));
  EXPECT_FALSE(panel->toggle->IsOn());
  for (int i = 0; i < 2 * period; ++i) {
    t.Step();
    ASSERT_FALSE(Shaken()) << "tick " << i << " after the toggle went off";
  }

  Tap(CentreOf(*panel->toggle));
  EXPECT_TRUE(panel->toggle->IsOn());
  EXPECT_TRUE(t.StepUntil([&] { return Shaken(); }, period)) << "shakes again";
}

TEST_F(ShowcaseSceneTest, TheCameraDampsAfterTheClimberRoundItsLoop) {
  engine::SceneObject* climber = t.GetEngine().Find("Climber");
  ASSERT_NE(climber, nullptr);
  panel->shake->SetEnabled(false);
  const engine::Vec3 start = climber->GetTransform().Position();
  t.StepSeconds(3);
  const engine::Vec3 now = climber->GetTransform().Position();
  EXPECT_GT(now.y - start.y, 4) << "the climber is on its way up";
  const engine::Vec3 view = MainCamera().GetTransform().Position();
  const engine::Vec3 aim = now + ShowcaseLayout::kFollowOffset;
  EXPECT_LT(view.y, aim.y) << "damped: the view lags behind a climber going up";
  EXPECT_NEAR(view.y, aim.y, 2.0f);
  EXPECT_NEAR(view.x, aim.x, 1.5f);

  // Round the whole loop and back to the start.
  const LoopingPath& path = *climber->GetComponent<LoopingPath>();
  float loopSeconds = 0;
  for (size_t i = 0; i < path.waypoints.size(); ++i) {
    loopSeconds +=
        engine::Vec2::Distance(path.waypoints[i], path.waypoints[(i + 1) % path.waypoints.size()]);
  }
  loopSeconds /= path.speed;
  EXPECT_NEAR(path.PointAt(loopSeconds).x, path.waypoints.front().x, 1e-3f);
  EXPECT_NEAR(path.PointAt(loopSeconds).y, path.waypoints.front().y, 1e-3f);
}

}  // namespace
}  // namespace handhold
