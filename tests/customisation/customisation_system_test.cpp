// The catalogue against the save: lists lengthened, authoring gaps padded, choices saved and
// announced, and a saved choice that cannot be worn falling back to item 0.
#include "customisation/customisation_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_game_instance_fixture.h"
#include "core/save_system.h"
#include "customisation/currency_and_unlocks.h"

namespace handhold {
namespace {

CataloguePicture Pic(const std::string& name) {
  return {name, {0.7f, 0.7f}};
}

// A small catalogue: four hand styles, six skin colours, every accessory priced.
void Author(CustomisationSystem& c) {
  // Accessory 0 has an empty picture and costs nothing; the others cost ten times their id, so a
  // cost shows which entry it came from (item 9 costs 90).
  for (int i = 0; i < CustomisationSystem::kAccessoryCount; ++i) {
    c.accessories[i] = i == 0 ? CataloguePicture{} : Pic("acc" + std::to_string(i));
    c.accessoryCosts[i] = 10 * i;
  }
  for (int i = 0; i < 4; ++i) {
    c.openHands.push_back(Pic("open" + std::to_string(i)));
    c.closedHands.push_back(Pic("closed" + std::to_string(i)));
    c.handCosts.push_back(25 * i);
  }
  // Only the red part differs, from 0 to 0.5, which is enough for a comparison to tell which
  // colour was picked. The first five are free and the sixth costs 40.
  for (int i = 0; i < 6; ++i) {
    c.skinColours.push_back(engine::Color{0.1f * i, 0.5f, 0.5f, 1});
    c.skinColourCosts.push_back(i < 5 ? 0 : 40);
  }
}

// There is no SetUp here: each test calls LaunchWith itself, because the save file and the
// catalogue must both be settled before the game starts.
class CustomisationSystemTest : public test::MainGameInstanceFixture {
 protected:
  // Builds the root with a catalogue, after the save on disk is what the test wrote.
  void LaunchWith(const PlayerData& saved,
                  std::function<void(CustomisationSystem&)> author = Author) {
    SaveSystem(dataDirectory).SavePlayerData(saved);
    // Launch builds its root from this template. The catalogue is filled inside it, not after
    // Launch returns, because the lists are checked and padded during the launch. author is
    // captured by value so that the template keeps its own copy.
    t.GetEngine().Templates().Register(Main::kTemplateName, [author](engine::SceneObject& root) {
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
      author(root.AddComponent<CustomisationSystem>());
    });
    main = Launch();
    ASSERT_NE(main, nullptr);
    catalogue = main->GetObject().GetComponent<CustomisationSystem>();
    ASSERT_NE(catalogue, nullptr);
    // Subscribed after the launch, so looks holds only what the test's own choices announce.
    catalogue->LookChosen.Subscribe([this](const ClimberLook& look) { looks.push_back(look); });
  }
  PlayerData OnDisk() const { return SaveSystem(dataDirectory).LoadPlayerData(); }

  Main* main = nullptr;
  CustomisationSystem* catalogue = nullptr;
  std::vector<ClimberLook> looks;
};

TEST_F(CustomisationSystemTest, AnOldSaveGetsItsListsLengthenedLockedAndKeepsWhatItHad) {
  // Each list is shorter than the catalogue asks for: 3 of 13 accessories, 2 of 4 hand styles and
  // 5 of 6 skin colours. The missing entries must be added at the end as false, so that no
  // purchase is lost and none is given away.
  PlayerData old;
  old.accessoryUnlocks = {true, false, true};
  old.handUnlocks = {true, true};
  old.skinUnlocks = {true, true, true, true, true};
  LaunchWith(old);
  ASSERT_EQ(CustomisationSystem::instance.Get(), catalogue);
  const PlayerData& data = main->playerData;
  EXPECT_EQ(data.accessoryUnlocks, (std::vector<bool>{true, false, true, false, false, false, false,
                                                      false, false, false, false, false, false}));
  EXPECT_EQ(data.handUnlocks, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(data.skinUnlocks, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(OnDisk().accessoryUnlocks.size(), 3u) << "lengthening alone writes nothing";

  // A longer list is never shortened.
  main->playerData.skinUnlocks.resize(9, true);
  // The catalogue has six colours but the save now lists nine. Cutting the list to six would throw
  // away unlocks the player holds.
  catalogue->EnsureSaveDataHasAllUnlocks();
  EXPECT_EQ(main->playerData.skinUnlocks.size(), 9u);

  // A fresh record is lengthened before it is written.
  main->ResetPlayerData();
  EXPECT_EQ(OnDisk().accessoryUnlocks.size(), 13u);
  EXPECT_EQ(OnDisk().handUnlocks.size(), 4u);
  EXPECT_EQ(OnDisk().skinUnlocks.size(), 6u);
}

TEST_F(CustomisationSystemTest, AuthoringGapsAreLoggedAndPaddedSoNoReaderRunsOffTheEnd) {
  // Starts from the complete catalogue and then breaks it: costs for 10 of 13 accessories,
  // pictures for 11, six open hands against four closed ones and four costs, and three of six
  // colour costs.
  LaunchWith(PlayerData{}, [](CustomisationSystem& c) {
    Author(c);
    c.accessoryCosts.resize(10);
    c.accessories.resize(11);
    c.openHands.push_back(Pic("open4"));
    c.openHands.push_back(Pic("open5"));
    c.skinColourCosts.resize(3);
  });
  for (const char* line :
       {"YOU NEED TO SET THE COST OF AN ACCESSORY", "YOU NEED TO SET THE SPRITE OF AN ACCESSORY",
        "CUSTOMISATION OPEN HAND AND CLOSED HAND SPRITE ARRAYS AREN'T EQUAL LENGTH ",
        "YOU NEED TO SET THE COST OF A HAND ", "YOU NEED TO SET THE COST OF A SKIN COLOUR "}) {
    EXPECT_TRUE(t.Log().Contains(spdlog::level::err, line)) << line;
  }
  EXPECT_EQ(catalogue->accessoryCosts.size(), 13u);
  EXPECT_EQ(catalogue->accessories.size(), 13u);
  EXPECT_TRUE(catalogue->accessories[12].Empty());
  // The shorter hand list is padded with empty pictures up to the longer one, so an index valid
  // for openHands is valid for closedHands too.
  ASSERT_EQ(catalogue->closedHands.size(), 6u);
  EXPECT_TRUE(catalogue->closedHands[4].Empty());
  EXPECT_TRUE(catalogue->closedHands[5].Empty());
  EXPECT_EQ(catalogue->handCosts.size(), 6u);
  // The unlock list is sized after the padding, so it follows the six hand styles and not the four
  // that were complete.
  EXPECT_EQ(main->playerData.handUnlocks.size(), 6u);

  struct Case {
    int id, category, cost;
  };
  // Padded entries cost 0: colour 5 was authored at 40, but that entry was cut off. Authored ones
  // keep their price, such as 90 for accessory 9. An unknown category, a negative id or the id
  // just past the end (13) gives -1, which keeps "no such item" apart from "free".
  const Case cases[] = {{12, 0, 0}, {9, 0, 90}, {5, 1, 0},   {3, 1, 75}, {5, 2, 0},
                        {1, 2, 0},  {0, 7, -1}, {13, 0, -1}, {-1, 1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(catalogue->GetCost(c.id, c.category), c.cost) << c.id << " in " << c.category;
  }
}

TEST_F(CustomisationSystemTest, ASavedChoiceOutsideTheCatalogueOrStillLockedWearsItemZero) {
  PlayerData saved;
  saved.selectedAccessory = 40;  // outside
  saved.selectedHand = 2;        // locked
  saved.selectedSkinColour = 3;  // free and fine
  LaunchWith(saved);
  ClimberLook look = catalogue->CurrentLook();
  // Each choice is judged by itself: the accessory and the hand fall back to item 0 while the
  // valid skin colour 3 is kept.
  EXPECT_EQ(look.accessory, 0);
  EXPECT_EQ(look.openHand.name, "open0");
  EXPECT_EQ(look.closedHand.name, "closed0");
  EXPECT_EQ(look.skinColour, catalogue->skinColours[3]);
  EXPECT_TRUE(t.Log().Contains(spdlog::level::warn, "accessory 40 is not in the catalogue"));
  EXPECT_TRUE(t.Log().Contains(spdlog::level::warn, "hand style 2 is still locked"));

  // The fallback also replaces the bad ids in the record in memory, so later readers of playerData
  // see the same choices as the look.
  EXPECT_EQ(main->playerData.selectedAccessory, 0);
  EXPECT_EQ(main->playerData.selectedHand, 0);
  EXPECT_EQ(main->playerData.selectedSkinColour, 3);
}

TEST_F(CustomisationSystemTest, ChoosingSavesAtOnceAndAnnouncesTheLook) {
  LaunchWith(PlayerData{});
  // Both items are locked in a fresh record, and selecting them while locked would choose item 0
  // instead, so they are unlocked first.
  CurrencyAndUnlocks::UnlockItem(9, CurrencyAndUnlocks::kAccessoryCategory, false);
  CurrencyAndUnlocks::UnlockItem(5, CurrencyAndUnlocks::kSkinCategory, false);
  catalogue->SelectAccessory(9);
  catalogue->SelectSkinColour(5);
  catalogue->SelectHand(0);
  EXPECT_EQ(OnDisk().selectedAccessory, 9);
  EXPECT_EQ(OnDisk().selectedSkinColour, 5);
  ASSERT_EQ(looks.size(), 3u);
  // The last announcement came from SelectHand(0), yet it carries accessory 9 and colour 5: each
  // event holds the whole look, not just the part that changed.
  EXPECT_EQ(looks.back().accessory, 9);
  EXPECT_EQ(looks.back().skinColour, catalogue->skinColours[5]);

  // A locked or unknown id chooses item 0 instead of being stored as it is.
  catalogue->SelectHand(3);
  catalogue->SelectSkinColour(-4);
  EXPECT_EQ(OnDisk().selectedHand, 0);
  EXPECT_EQ(OnDisk().selectedSkinColour, 0);
  // The colour was 5 before the refused id, so this shows that the fallback is announced as well
  // as saved.
  EXPECT_EQ(looks.back().skinColour, catalogue->skinColours[0]);
}

}  // namespace
}  // namespace handhold
