// The mountain's objects as a player sees them: every hazard and pickup template and three bursts
// rendered headless from the game's own pictures and written to a PNG (in the temporary
// directory) for a look. Checks that the herbs and the powerup rings take their colours and that a
// burst shows in the colour its particles were given.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art/image.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "mountain/herb.h"
#include "mountain/mountain_templates.h"
#include "mountain/powerup.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

class MountainPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = engine::Renderer::Create({.width = 960, .height = 540, .headless = true});
    ASSERT_NE(renderer, nullptr);
    engine::Engine& e = t.GetEngine();
    e.System<engine::RenderSystem>().SetRenderer(renderer.get());
    auto& art = engine::ArtService::Of(e);
    ASSERT_GT(art.Load(engine::ArtService::ContentDirectory() / "art", {}), 0);
    // 4 units tall: 135 pixels per unit.
    art.SetPixelsPerUnit(135);
    camera = &t.Create("Main Camera").AddComponent<engine::Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = engine::Color::FromHex(0xB07A4F);  // dirt
    templates = RegisterMountainTemplates(e, {});
  }

  engine::SceneObject& Make(engine::TemplateHandle handle, engine::Vec2 at) {
    return *t.GetEngine().Instantiate(handle, nullptr, engine::Vec3{at.x, at.y, 0});
  }

  engine::Image Shoot(const char* name) {
    t.GetEngine().System<engine::RenderSystem>().Render(*renderer);
    const auto path = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(renderer->SaveScreenshot(path.string()));
    engine::Image frame;
    EXPECT_TRUE(renderer->ReadPixels(frame));
    return frame;
  }
  // Whether any pixel within half a unit of a world point is what the test looks for.
  template <class Test>
  bool AnyNear(const engine::Image& frame, engine::Vec2 world, Test test) const {
    const engine::Vec2 c = camera->WorldToScreenPoint(engine::Vec3(world));
    constexpr int kRadius = 60;
    for (int y = -kRadius; y <= kRadius; y += 2) {
      for (int x = -kRadius; x <= kRadius; x += 2) {
        const int px = static_cast<int>(c.x) + x;
        const int py = frame.height - 1 - (static_cast<int>(c.y) + y);
        if (px < 0 || py < 0 || px >= frame.width || py >= frame.height) continue;
        if (test(frame.Pixel(px, py))) return true;
      }
    }
    return false;
  }

  engine::test::TestEngine t;
  std::unique_ptr<engine::Renderer> renderer;
  engine::Camera* camera = nullptr;
  MountainTemplates templates;
};

TEST_F(MountainPicture, HazardsPickupsAndBurstsInTheirColours) {
  Make(templates.rock, {-2.8f, 1});
  Make(templates.bird, {-1.4f, 1});
  Make(templates.coin, {0, 1});
  Make(templates.herb, {1.4f, 1}).GetComponent<Herb>()->Init(true);
  Make(templates.herb, {2.8f, 1}).GetComponent<Herb>()->Init(false);
  Make(templates.powerup, {-2.8f, -1}).GetComponent<Powerup>()->Init(PowerupType::CoinRain);
  Make(templates.powerup, {-1.4f, -1}).GetComponent<Powerup>()->Init(PowerupType::Invulnerability);
  engine::SceneObject& herbBurst = Make(templates.pickupBurst, {0.2f, -1});
  for (auto* p : herbBurst.GetComponentsInChildren<engine::ParticleSystem>())
    p->settings.startColor = Herb::kHealthColour;
  Make(templates.coinBurst, {1.5f, -1});
  Make(templates.rockBurst, {2.8f, -1});
  t.Step(6);  // the bursts a tenth of a second in
  const engine::Image frame = Shoot("handhold_mountain_objects.png");

  const auto yellow = [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 170 && p[2] < 90; };
  const auto green = [](const std::uint8_t* p) { return p[0] < 90 && p[1] > 170 && p[2] < 90; };
  const auto magenta = [](const std::uint8_t* p) { return p[0] > 200 && p[1] < 90 && p[2] > 200; };
  EXPECT_TRUE(AnyNear(frame, {1.4f, 1}, yellow)) << "the stamina herb is yellow";
  EXPECT_FALSE(AnyNear(frame, {1.4f, 1}, green));
  EXPECT_TRUE(AnyNear(frame, {2.8f, 1}, green)) << "the health herb is green";
  EXPECT_TRUE(AnyNear(frame, {-1.4f, -1}, magenta)) << "Invulnerability's outer ring";
  EXPECT_TRUE(AnyNear(frame, {0.2f, -1}, green)) << "the burst shows in its particles' colour";
  EXPECT_FALSE(AnyNear(frame, {0.2f, -1}, yellow));
  EXPECT_TRUE(AnyNear(frame, {1.5f, -1}, yellow)) << "a coin bursts gold";
  EXPECT_FALSE(AnyNear(frame, {2.8f, -1}, yellow)) << "a rock bursts in dust";
}

}  // namespace
}  // namespace handhold
