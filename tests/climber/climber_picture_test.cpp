// The climber as a player sees it: rendered headless from the game's own pictures and written to
// PNG files (in the temporary directory) for a look. Checks that the head takes the skin colour and
// that an open hand looks different from a gripping one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "climber/climber_builder.h"
#include "climber/hand.h"
#include "climber/player_character.h"
#include "engine/art/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "support/test_engine.h"

namespace handhold::test {
namespace {

class ClimberPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = engine::Renderer::Create({.width = 540, .height = 960, .headless = true});
    ASSERT_NE(renderer, nullptr);
    engine::Engine& e = t.GetEngine();
    e.System<engine::RenderSystem>().SetRenderer(renderer.get());
    auto& art = engine::ArtService::Of(e);
    ASSERT_GT(art.Load(engine::ArtService::ContentDirectory() / "art", {}), 0);
    // A close view: 6 units tall, so 160 pixels per unit.
    art.SetPixelsPerUnit(160);
    auto& camera = t.Create("Main Camera").AddComponent<engine::Camera>();
    camera.orthographicSize = 3;
    camera.GetTransform().SetPosition({0, 5.5f, 0});
    camera.backgroundColor = engine::Color::FromHex(0xB07A4F);  // dirt
    // Pictures of the hand style belong to one renderer.
    Hand::claspSprite = {};
    Hand::openSprite = {};
    pc = &BuildClimber(e);
  }
  void TearDown() override {
    Hand::claspSprite = {};
    Hand::openSprite = {};
  }

  engine::Image Shoot(const char* name) {
    engine::RenderSystem& render = t.GetEngine().System<engine::RenderSystem>();
    render.Render(*renderer);
    const auto path = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(renderer->SaveScreenshot(path.string()));
    engine::Image frame;
    EXPECT_TRUE(renderer->ReadPixels(frame));
    return frame;
  }
  // The pixel under a world point, from the frame's top-left origin.
  static const std::uint8_t* At(const engine::Image& frame, const engine::Camera& camera,
                                engine::Vec2 world) {
    const engine::Vec2 p = camera.WorldToScreenPoint(engine::Vec3(world));
    return frame.Pixel(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y));
  }

  engine::test::TestEngine t;
  std::unique_ptr<engine::Renderer> renderer;
  PlayerCharacter* pc = nullptr;
};

TEST_F(ClimberPicture, TheClimberReadsOnScreen) {
  // One hand reaching up and open, the other gripping.
  pc->leftHand->GetTransform().SetLocalPosition({1.15f, 4.2f, 0});
  pc->leftHand->Release();
  t.Step(2);
  const engine::Image frame = Shoot("handhold_climber.png");
  ASSERT_EQ(frame.width, 540);
  const engine::Camera& camera = *engine::Camera::Main(t.GetEngine());
  const engine::Vec2 origin = pc->GetTransform().Position().XY();

  // The forehead: the skin colour times the picture's light grey (#EBEBEB).
  const std::uint8_t* forehead = At(frame, camera, origin + engine::Vec2{0, 1.0f});
  const engine::Color skin = PlayerCharacter::skinColour;
  EXPECT_NEAR(forehead[0], skin.r * 235, 6);
  EXPECT_NEAR(forehead[1], skin.g * 235, 6);
  EXPECT_NEAR(forehead[2], skin.b * 235, 6);

  // The open hand's spread fingers cover other pixels than the fist does.
  const engine::Vec2 hand = pc->leftHand->GetTransform().Position().XY();
  pc->leftHand->Clasp();
  const engine::Image gripping = Shoot("handhold_climber_gripping.png");
  int differing = 0, total = 0;
  for (float x = -0.35f; x <= 0.35f; x += 0.02f) {
    for (float y = -0.35f; y <= 0.35f; y += 0.02f) {
      const std::uint8_t* a = At(frame, camera, hand + engine::Vec2{x, y});
      const std::uint8_t* b = At(gripping, camera, hand + engine::Vec2{x, y});
      differing += (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2])) > 60;
      ++total;
    }
  }
  EXPECT_GT(differing, total / 5);
}

}  // namespace
}  // namespace handhold::test
