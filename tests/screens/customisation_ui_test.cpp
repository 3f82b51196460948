// The customise screen with the game's catalogue: its grids against the save, buying, choosing,
// the hands switch, and a second showing.
#include "screens/customisation_ui.h"

#include <gtest/gtest.h>

#include "climber/climber_look_wearer.h"
#include "climber/climber_references.h"
#include "climber/customisation_player_character.h"
#include "climber/player_character.h"
#include "content/game/customisation_catalogue.h"
#include "content/screens/customise_layout.h"
#include "core/save_system.h"
#include "customisation/currency_and_unlocks.h"
#include "customisation/customisation_system.h"
#include "customisation/selectible_option.h"
#include "customisation/selectible_option_unlocker.h"
#include "customisation/single_selection_group.h"
#include "engine/services/platform_services.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "menu_fixture.h"
#include "ui/toggle_switch.h"

namespace handhold::test {
namespace {

// Starts the game with the real catalogue on its main object, so the ids, option counts and prices
// in these tests are the game's own and must change along with it.
class CustomiseScreen : public MenuFixture {
 protected:
  // Registering the template only stores how to build it, and the objects are made when the game
  // starts. That is why this can run before a test has written its save, and why it must be done
  // before Start.
  void SetUp() override {
    MenuFixture::SetUp();
    engine::Engine& e = t.GetEngine();
    RegisterCustomiseScreen(e);
    e.Templates().Register(Main::kTemplateName, [](engine::SceneObject& root) {
      root.AddComponent<Main>().audioMixer = &engine::AudioSystem::Of(root.GetEngine()).Mixer();
      root.AddComponent<PauseManager>();
      root.AddComponent<SimpleMessageSystem>();
      root.AddComponent<PlayfabManager>();
      root.GetEngine().CreateObject("LoadingCover", &root).AddComponent<LoadingScreen>();
      AuthorCustomisationCatalogue(root.AddComponent<CustomisationSystem>());
      root.AddComponent<ClimberLookWearer>();
    });
  }
  // The climber references are shared outside any fixture, so they are cleared here; otherwise the
  // next test could begin with those of this one.
  void TearDown() override {
    MenuFixture::TearDown();
    ResetClimberReferences();
  }
  // Starts the game on this save; the welcome pop-up has been seen, so the title menu is idle.
  void StartWith(PlayerData saved = {}) {
    // The save goes to disk before Start so that the game loads it the normal way, instead of
    // having its state changed while it runs.
    saved.introMessageShown = true;
    SaveSystem(dataDirectory).SavePlayerData(saved);
    Start();
    Settle(40);
  }
  // The steps give the menu transition time to finish before the screen is used.
  CustomisationUI& ShowCustomise() {
    Manager()->ShowUI(UiWidgetType::Customise);
    t.Step(30);
    CustomisationUI* screen = Screen<CustomisationUI>(UiWidgetType::Customise);
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // An option's id is also its index in the group. The at() call throws on an id outside the
  // catalogue instead of reading past the end.
  static SelectibleOption& Option(SingleSelectionGroup& group, int id) {
    return *group.options.at(static_cast<size_t>(id));
  }
  // The unlocker sits on the cover drawn over a locked option, not on the option itself.
  static SelectibleOptionUnlocker& UnlockerOf(SelectibleOption& option) {
    return *option.LockedCover->GetComponent<SelectibleOptionUnlocker>();
  }
  // Loads the file afresh through a separate SaveSystem, so a change made only in memory does not
  // pass as saved.
  PlayerData OnDisk() const { return SaveSystem(dataDirectory).LoadPlayerData(); }
  // A running total of log lines, so tests compare it with an earlier reading rather than with a
  // fixed number.
  int Saves() const { return t.Log().Count("saving"); }
};

TEST_F(CustomiseScreen, TheGridsFollowTheCatalogueAndTheSaveAndASecondShowingBuildsNothingNew) {
  PlayerData saved;
  // Only nine entries for thirteen accessories: 0 and 8 are owned, and 12 lies past the end of the
  // list. The screen must treat such an item as locked, as the case for 12 below checks.
  saved.accessoryUnlocks = {true, false, false, false, false, false, false, false, true};
  saved.selectedAccessory = 8;
  saved.selectedSkinColour = 3;
  StartWith(saved);
  CustomisationUI& screen = ShowCustomise();
  ASSERT_TRUE(screen.contentLoaded);
  SingleSelectionGroup& acc = *screen.accSelectionGroup;
  SingleSelectionGroup& hands = *screen.handSelectionGroup;
  SingleSelectionGroup& skins = *screen.skinSelectionGroup;
  ASSERT_EQ(acc.options.size(), 13u);
  ASSERT_EQ(hands.options.size(), 4u);
  ASSERT_EQ(skins.options.size(), 10u);
  EXPECT_EQ(acc.CurrentSelectedOption, 8);
  EXPECT_EQ(skins.CurrentSelectedOption, 3);
  EXPECT_EQ(hands.CurrentSelectedOption, 0);

  struct Case {
    SingleSelectionGroup* group;
    int id;
    bool unlocked;
    const char* price;
  };
  // Owned options carry an empty price because the cost is compared only for locked ones. Skin 4
  // must be open although this test sets no skin unlocks.
  const Case cases[] = {{&acc, 0, true, ""},     {&acc, 8, true, ""},
                        {&acc, 12, false, "70"}, {&hands, 3, false, "150"},
                        {&skins, 4, true, ""},   {&skins, 9, false, "120"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group->GetObject().Name() << " " << c.id);
    SelectibleOption& option = Option(*c.group, c.id);
    EXPECT_EQ(option.itemID, c.id);
    EXPECT_EQ(option.unlocked, c.unlocked);
    EXPECT_EQ(option.LockedCover->ActiveSelf(), !c.unlocked);
    if (!c.unlocked) {
      EXPECT_EQ(UnlockerOf(option).costText->text, c.price);
    }
  }
  // The preview wears the saved choice.
  EXPECT_EQ(screen.preview->baseFace->color, CustomisationSystem::instance->skinColours[3]);
  EXPECT_TRUE(screen.preview->accessory->Enabled());

  // Away and back: the same buttons, one listener each.
  const size_t children = screen.accButtonGrid->Children().size();
  // The screen reference is kept across the change of menu, so the checks after the second showing
  // look at the same object.
  Manager()->ShowUI(UiWidgetType::MainMenu);
  t.Step(30);
  ShowCustomise();
  EXPECT_EQ(screen.accButtonGrid->Children().size(), children);
  // A second listener would handle each choice twice, so showing the screen again must not add
  // one.
  EXPECT_EQ(acc.NewOptionSelected.ListenerCount(), 1u);
  EXPECT_EQ(screen.handsToggle->Toggled.ListenerCount(), 1u);
  EXPECT_EQ(acc.CurrentSelectedOption, 8);
}

TEST_F(CustomiseScreen, BuyingPaysOnceWithEnoughCoinsAndNothingWithTooFew) {
  StartWith();
  CustomisationUI& screen = ShowCustomise();
  SelectibleOption& glasses = Option(*screen.accSelectionGroup, 12);  // 70 coins
  SelectibleOptionUnlocker& unlocker = UnlockerOf(glasses);

  // One coin short of the price of 70, the closest amount that must still be refused.
  CurrencyAndUnlocks::AddCurrency(69);
  // Read after the coins are added, so a save made by AddCurrency is not counted as one made by
  // the refused purchase.
  int saves = Saves();
  unlocker.AttemptToPurchase();
  EXPECT_FALSE(unlocker.waitingToConfirm);
  EXPECT_TRUE(unlocker.showingRejection);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 69);
  EXPECT_EQ(Saves(), saves);

  // 69 and 31 make 100, so one purchase at 70 must leave 30; a second payment could not go
  // unnoticed.
  CurrencyAndUnlocks::AddCurrency(31);
  t.Step(90);  // the rejection clears
  saves = Saves();
  // Buying takes two steps: the attempt only asks for confirmation, and the coins go when it is
  // confirmed.
  unlocker.AttemptToPurchase();
  ASSERT_TRUE(unlocker.waitingToConfirm);
  unlocker.ConfirmPurchase();
  unlocker.ConfirmPurchase();  // a second confirming tap pays nothing more
  // The coins and the unlock go to disk in a single save, and the second confirmation adds none.
  EXPECT_EQ(Saves(), saves + 1);
  EXPECT_EQ(OnDisk().currency, 30);
  EXPECT_TRUE(OnDisk().accessoryUnlocks.at(12));
  // Bought, not chosen.
  EXPECT_TRUE(glasses.unlocked);
  EXPECT_NE(screen.accSelectionGroup->CurrentSelectedOption, 12);
}

TEST_F(CustomiseScreen, ChoosingSavesAndDressesThePreviewAndTheSwitchOpensItsHands) {
  StartWith();
  CustomisationUI& screen = ShowCustomise();
  CustomisationPlayerCharacter& preview = *screen.preview;
  Option(*screen.accSelectionGroup, 0).Select();
  EXPECT_FALSE(preview.accessory->Enabled()) << "None shows nothing";
  EXPECT_EQ(OnDisk().selectedAccessory, 0);

  // One choice has to reach the save, the preview's face and hands, and the static colour on
  // PlayerCharacter.
  Option(*screen.skinSelectionGroup, 2).Select();
  EXPECT_EQ(OnDisk().selectedSkinColour, 2);
  EXPECT_EQ(preview.baseFace->color, CustomisationSystem::instance->skinColours[2]);
  EXPECT_EQ(preview.leftHand->color, CustomisationSystem::instance->skinColours[2]);
  EXPECT_EQ(PlayerCharacter::skinColour, CustomisationSystem::instance->skinColours[2]);

  // A locked option cannot be chosen.
  Option(*screen.skinSelectionGroup, 9).Select();
  // Skin 9 is still locked at 120 coins, so the file keeps the earlier choice of 2.
  EXPECT_EQ(OnDisk().selectedSkinColour, 2);

  // Switched on, the preview's hands are open; switched off again, they clasp.
  screen.handsToggle->Toggle();
  t.Step(30);  // the knob slides over
  EXPECT_FALSE(preview.clasping);
  EXPECT_TRUE(t.Log().Contains("TOGGLE: true"));
  screen.handsToggle->Toggle();
  t.Step(30);
  EXPECT_TRUE(preview.clasping);
}

// G on the shown screen adds 20 coins, saved, and the screen's balance shows it at once; only
// in a game started with --dev.
TEST_F(CustomiseScreen, TheCoinKeyWorksOnlyWithDeveloperAids) {
  StartWith();
  CustomisationUI& screen = ShowCustomise();
  engine::UiText* balance = nullptr;
  for (engine::UiText* text : screen.GetObject().GetComponentsInChildren<engine::UiText>()) {
    if (text->GetObject().Name() == "Balance") balance = text;
  }
  ASSERT_NE(balance, nullptr);
  // Both passes run in the same game, so the flag has to be obeyed when the key is pressed and not
  // just at start. The balance is read again in each pass, and the plain pass must leave it as it
  // was.
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "--dev" : "plain");
    t.GetEngine().System<engine::PlatformServices>().developerAids = dev;
    const int before = CurrencyAndUnlocks::GetCurrentCurrency();
    t.PressKey(engine::Key::G);
    t.Step(2);
    const int expected = before + (dev ? CustomisationUI::kDevCoins : 0);
    EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), expected);
    EXPECT_EQ(OnDisk().currency, expected);
    EXPECT_EQ(balance->text, std::to_string(expected));
  }
}

}  // namespace
}  // namespace handhold::test
