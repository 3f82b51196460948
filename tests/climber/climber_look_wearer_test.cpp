// The climber wears the saved choice: the catalogue's look reaches the game-wide appearance
// values, and the next climber built shows it.
#include "climber/climber_look_wearer.h"

#include "climber/body_accessory.h"
#include "climber_fixture.h"
#include "customisation/currency_and_unlocks.h"
#include "customisation/customisation_system.h"
#include "engine/render/sprite_renderer.h"

namespace handhold::test {
namespace {

class ClimberLookWearerTest : public ClimberFixture {
 protected:
  // The root's catalogue and its wearer, as the start-up template places them.
  CustomisationSystem& AddCatalogue() {
    CustomisationSystem* built = nullptr;
    t.GetEngine().Build([&] {
      engine::SceneObject& root = t.Create("Looks");
      CustomisationSystem& c = root.AddComponent<CustomisationSystem>();
      for (const char* style : {"classic", "glove"}) {
        c.openHands.push_back({std::string("climber/hand_") + style + "_open", {0.7f, 0.7f}});
        c.closedHands.push_back({std::string("climber/hand_") + style + "_clasped", {0.8f, 0.8f}});
        c.handCosts.push_back(10);
      }
      for (uint32_t rgb : {0xEEBCA1u, 0x8ED16Fu, 0x6FB7E8u}) {
        c.skinColours.push_back(engine::Color::FromHex(rgb));
        c.skinColourCosts.push_back(0);
      }
      root.AddComponent<ClimberLookWearer>();
      built = &c;
    });
    return *built;
  }
};

TEST_F(ClimberLookWearerTest, TheSavedChoiceIsWornByTheNextClimberAndANewChoiceByTheOneAfter) {
  main->playerData.selectedAccessory = 12;  // Glasses
  main->playerData.accessoryUnlocks.assign(13, true);
  main->playerData.selectedSkinColour = 2;
  main->playerData.skinUnlocks.assign(3, true);
  CustomisationSystem& catalogue = AddCatalogue();
  EXPECT_EQ(PlayerCharacter::accessoryType, BodyAccessoryType::Glasses);
  EXPECT_EQ(PlayerCharacter::skinColour, engine::Color::FromHex(0x6FB7E8));
  EXPECT_EQ(Hand::claspSprite.size, (engine::Vec2{0.8f, 0.8f}));

  PlayerCharacter& dressed = BuildClimber(t.GetEngine());
  EXPECT_EQ(dressed.baseFace->color, engine::Color::FromHex(0x6FB7E8));
  EXPECT_EQ(dressed.leftHand->myRenderer->color, engine::Color::FromHex(0x6FB7E8));
  engine::SpriteRenderer& worn = *dressed.accessory->myRendy;
  EXPECT_TRUE(worn.Enabled());
  EXPECT_EQ(worn.GetTransform().LocalPosition(),
            dressed.accessory->accessoryOffsets[static_cast<int>(BodyAccessoryType::Glasses)]);

  // No accessory hides it on the next climber; the climber already built keeps its glasses.
  catalogue.SelectAccessory(0);
  EXPECT_EQ(PlayerCharacter::accessoryType, BodyAccessoryType::None);
  PlayerCharacter& bare = BuildClimber(t.GetEngine());
  EXPECT_FALSE(bare.accessory->myRendy->Enabled());
  EXPECT_TRUE(worn.Enabled());
}

}  // namespace
}  // namespace handhold::test
