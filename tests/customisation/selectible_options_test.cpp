// Choice lists: one chosen option per group, locked options that cannot be chosen, and the
// unlocker that buys an item with coins once (asking first when it has a not-enough-money panel).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_game_instance_fixture.h"
#include "core/save_system.h"
#include "customisation/currency_and_unlocks.h"
#include "customisation/selectible_option.h"
#include "customisation/selectible_option_unlocker.h"
#include "customisation/single_selection_group.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace handhold {
namespace {

// Builds choice lists and unlockers by hand under one canvas. Group must be called before
// Unlocker, which attaches to the cover of an option that Group stored in options.
class SelectibleOptionsTest : public test::MainGameInstanceFixture {
 protected:
  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
    canvas = &t.Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  // Plain pointers to objects the engine's scene holds; they are usable only while those objects
  // exist.
  struct Option {
    SelectibleOption* option;
    engine::UiImage* mark;
    engine::SceneObject* cover;
  };

  // A group of `count` options (item ids 10, 11, ...), the last `locked` of them locked.
  SingleSelectionGroup& Group(int count, int locked = 0, int current = -1) {
    SingleSelectionGroup* group = nullptr;
    // The group and its options are made in a single Build call. The callback fills group and
    // options, so it has to run before Build returns.
    t.GetEngine().Build([&] {
      engine::SceneObject& g = t.Create("Group", canvas);
      g.AddComponent<engine::LayoutRect>();
      group = &g.AddComponent<SingleSelectionGroup>();
      // The default of -1 starts the group with no option chosen.
      group->CurrentSelectedOption = current;
      for (int i = 0; i < count; ++i) {
        engine::SceneObject& o = t.Create("Option" + std::to_string(i), &g);
        o.AddComponent<engine::LayoutRect>();
        auto& option = o.AddComponent<SelectibleOption>();
        engine::SceneObject& mark = t.Create("Mark", &o);
        mark.AddComponent<engine::LayoutRect>();
        option.SelectedImage = &mark.AddComponent<engine::UiImage>();
        engine::SceneObject& name = t.Create("Name", &o);
        name.AddComponent<engine::LayoutRect>();
        option.nameText = &name.AddComponent<engine::UiText>();
        option.nameText->text = "Item " + std::to_string(i);
        engine::SceneObject& cover = t.Create("Cover", &o);
        cover.AddComponent<engine::LayoutRect>();
        option.LockedCover = &cover;
        // Ids start at 10 so that they differ from the positions in the group; a test can then
        // tell whether it was given an id or an index.
        option.itemID = 10 + i;
        option.itemCategory = CurrencyAndUnlocks::kSkinCategory;
        // With count 3 and locked 1, options 0 and 1 satisfy i < 2 and are unlocked, and option 2
        // is locked.
        option.unlocked = i < count - locked;
        options.push_back({&option, option.SelectedImage.Get(), &cover});
      }
    });
    return *group;
  }

  // An unlocker on option `o`'s cover, with a prompt and (when asked) a not-enough-money panel.
  SelectibleOptionUnlocker& Unlocker(const Option& o, int cost, bool withPanel) {
    SelectibleOptionUnlocker* unlocker = nullptr;
    t.GetEngine().Build([&] {
      engine::SceneObject& price = t.Create("Price", o.cover);
      price.AddComponent<engine::LayoutRect>();
      auto& text = price.AddComponent<engine::UiText>();
      prompt = &t.Create("Prompt", o.cover);
      prompt->SetActive(false);
      // The unlocker sits on the cover itself, with the price, prompt and panel as children, so
      // hiding the cover hides them all.
      unlocker = &o.cover->AddComponent<SelectibleOptionUnlocker>();
      unlocker->correspondingOption = o.option;
      unlocker->costText = &text;
      unlocker->confirmationPrompt = prompt;
      // Whether this panel is set decides what the first tap does: with it the unlocker asks for
      // confirmation, without it the purchase goes straight through.
      if (withPanel) {
        panel = &t.Create("Poor", o.cover);
        panel->SetActive(false);
        unlocker->notEnoughMoneyPanel = panel;
      }
    });
    // Lock passes the cost on to the unlocker, which writes it into costText, so it can only be
    // called once the unlocker is attached and its fields are set.
    o.option->Lock(cost);
    return *unlocker;
  }

  // Looks at the mark the player would see, not at the option's isSelected flag.
  bool Chosen(int i) { return options[static_cast<size_t>(i)].mark->GetObject().ActiveSelf(); }
  PlayerData OnDisk() const { return SaveSystem(dataDirectory).LoadPlayerData(); }

  Main* main = nullptr;
  engine::SceneObject* canvas = nullptr;
  std::vector<Option> options;
  // prompt and panel belong to the last unlocker that made them; a second call to Unlocker
  // replaces prompt, so tests with two unlockers do not read it.
  engine::SceneObject* prompt = nullptr;
  engine::SceneObject* panel = nullptr;
};

TEST_F(SelectibleOptionsTest, OneOptionIsChosenAndOnlyNewChoicesAreAnnounced) {
  SingleSelectionGroup& group = Group(3, 1, 0);
  std::vector<int> announced;
  group.NewOptionSelected.Subscribe([&](int id) { announced.push_back(id); });
  EXPECT_TRUE(Chosen(0)) << "the default shows chosen";
  EXPECT_FALSE(Chosen(1));
  // The fixture does not set index; the group gives each option its position.
  EXPECT_EQ(options[1].option->index, 1);

  options[0].option->Select();
  EXPECT_TRUE(announced.empty()) << "choosing the chosen option raises nothing";
  options[1].option->Select();
  // The announcement carries the item id 11, not the index 1.
  EXPECT_EQ(announced, std::vector<int>{11});
  EXPECT_FALSE(Chosen(0));
  EXPECT_TRUE(Chosen(1));
  options[2].option->Select();
  EXPECT_EQ(announced.size(), 1u) << "a locked option cannot be chosen";
  EXPECT_FALSE(Chosen(2));
  EXPECT_TRUE(options[2].cover->ActiveSelf());
  EXPECT_FALSE(options[2].option->nameText->GetObject().ActiveSelf()) << "its name is hidden";
}

TEST_F(SelectibleOptionsTest, IndexesOutsideTheGroupChangeNothing) {
  SingleSelectionGroup& group = Group(2, 0, 1);
  std::vector<int> announced;
  group.NewOptionSelected.Subscribe([&](int id) { announced.push_back(id); });
  group.SetDefaultOption(-1);
  EXPECT_TRUE(Chosen(1)) << "-1 leaves every look as it is";
  EXPECT_FALSE(Chosen(0));
  // For a group of two, 2 is the first index past the end and -3 is a negative other than the
  // special -1.
  for (int bad : {2, 7, -3}) {
    group.SetDefaultOption(bad);
    group.OptionSelected(bad);
    group.LockOption(bad, 5);
  }
  EXPECT_EQ(group.CurrentSelectedOption, 1);
  EXPECT_TRUE(Chosen(1));
  EXPECT_TRUE(announced.empty());
  EXPECT_TRUE(t.Log().Contains("there is no option 7 among its 2; nothing changes"));
  group.DebugMethod();
  EXPECT_TRUE(t.Log().Contains("Selection group has this many selectible options: 2"));
}

TEST_F(SelectibleOptionsTest, WithAPanelTheFirstTapAsksAndTheSecondPaysOnce) {
  Group(2, 1);
  SelectibleOptionUnlocker& unlocker = Unlocker(options[1], 40, true);
  EXPECT_EQ(unlocker.costText->text, "40");
  // Exactly the price, so the purchase also shows that a balance equal to the cost is enough.
  CurrencyAndUnlocks::AddCurrency(40, true);

  unlocker.AttemptToPurchase();
  EXPECT_TRUE(unlocker.waitingToConfirm);
  EXPECT_TRUE(prompt->ActiveSelf());
  EXPECT_EQ(unlocker.costText->text, "TAP TO CONFIRM");
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 40) << "asking costs nothing";

  unlocker.ConfirmPurchase();
  // AddCurrency lets the balance go below zero, so paying twice would show up as -40.
  unlocker.ConfirmPurchase();  // a second confirming tap
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 0) << "paid once";
  EXPECT_TRUE(options[1].option->unlocked);
  EXPECT_FALSE(options[1].option->isSelected) << "choosable, not chosen";
  EXPECT_FALSE(prompt->ActiveSelf());
  EXPECT_EQ(OnDisk().currency, 0);
  // Id 11 lies past the five colours a new record starts with, so the unlock has to lengthen the
  // list; at() would throw if it had not.
  EXPECT_TRUE(OnDisk().skinUnlocks.at(11)) << "the unlock is in the save file";
}

TEST_F(SelectibleOptionsTest, WithoutAPanelTheFirstTapBuysAndNeverOverdraws) {
  Group(3, 2);
  SelectibleOptionUnlocker& first = Unlocker(options[1], 30, false);
  SelectibleOptionUnlocker& second = Unlocker(options[2], 30, false);
  // Enough coins for one of the two items. Once the first is bought, the second must be refused.
  CurrencyAndUnlocks::AddCurrency(30, true);
  first.AttemptToPurchase();
  EXPECT_TRUE(options[1].option->unlocked);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 0);
  // Calls the confirming step directly, without a first tap, so the balance has to be checked here
  // as well and not only in AttemptToPurchase.
  second.ConfirmPurchase();  // a confirm that arrives without the coins
  EXPECT_FALSE(options[2].option->unlocked);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 0) << "no overdraft";
}

TEST_F(SelectibleOptionsTest, ARejectionFlashesOnceAndEndsAfterASecond) {
  Group(2, 1);
  SelectibleOptionUnlocker& unlocker = Unlocker(options[1], 99, true);
  // No coins were added, so a price of 99 is rejected and the tap does not lead to a confirmation.
  unlocker.AttemptToPurchase();
  EXPECT_TRUE(unlocker.showingRejection);
  EXPECT_TRUE(panel->ActiveSelf());
  t.Step(15);  // the price is red half way through the flash
  // Compares red with green instead of an exact colour, so the test does not depend on the precise
  // shade at this step.
  EXPECT_GT(unlocker.costText->color.r, unlocker.costText->color.g);
  t.Step(30);
  unlocker.AttemptToPurchase();  // again while the rejection shows: no replay, no extension
  // The waits add up to 15 + 30 + 16 = 61 steps since the first tap. If the tap at step 45 had
  // restarted the second, only 16 steps of it would have passed and the rejection would still be
  // showing.
  t.Step(16);
  EXPECT_FALSE(unlocker.showingRejection) << "still over one second after the first tap";
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(unlocker.costText->color, unlocker.textDefaultColor);
  EXPECT_EQ(unlocker.costText->text, "99");
}

TEST_F(SelectibleOptionsTest, LeavingDuringAConfirmationRestoresThePrice) {
  Group(2, 1);
  SelectibleOptionUnlocker& unlocker = Unlocker(options[1], 10, true);
  // The price must be affordable, or the first tap would show a rejection instead of asking.
  CurrencyAndUnlocks::AddCurrency(10, true);
  unlocker.AttemptToPurchase();
  // Hiding the canvas reaches the unlocker below it at once: the checks that follow run without a
  // step in between.
  canvas->SetActive(false);  // the screen goes
  EXPECT_FALSE(unlocker.waitingToConfirm);
  EXPECT_FALSE(prompt->ActiveSelf());
  EXPECT_EQ(unlocker.costText->text, "10");
  canvas->SetActive(true);
  // After coming back and waiting, the coins are still there: the abandoned confirmation does not
  // complete later.
  t.Step(90);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 10);
}

}  // namespace
}  // namespace handhold
