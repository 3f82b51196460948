// Coins and unlocks: the balance and its event, what is saved when, and the unlock rules.
#include "customisation/currency_and_unlocks.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/main_game_instance_fixture.h"
#include "core/save_system.h"

namespace handhold {
namespace {

// Launches the game for each test and records every balance event in changes, so a test can
// compare the announcements with both the record in memory and the save file.
class CurrencyAndUnlocksTest : public test::MainGameInstanceFixture {
 protected:
  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
    subscription =
        CurrencyAndUnlocks::CurrencyChanged().Subscribe([this](int balance, bool positive) {
          changes.push_back({balance, positive});
        });
  }
  // The listener captures this fixture, so it is removed before the fixture goes; a later
  // announcement would otherwise call into a destroyed object.
  void TearDown() override {
    CurrencyAndUnlocks::CurrencyChanged().Unsubscribe(subscription);
    MainGameInstanceFixture::TearDown();
  }
  // Reads through a new SaveSystem, so it sees what was written to disk and not the record held by
  // main.
  PlayerData OnDisk() const { return SaveSystem(dataDirectory).LoadPlayerData(); }
  // Counts log lines, so tests take the difference around a call instead of relying on the total.
  int Saves() const { return t.Log().Count("saving"); }

  struct Change {
    int balance;
    bool positive;
    bool operator==(const Change&) const = default;
  };
  Main* main = nullptr;
  std::vector<Change> changes;
  engine::SubscriptionId subscription = 0;
};

TEST_F(CurrencyAndUnlocksTest, AddCurrencyAnnouncesEveryChangeAndSavesOnlyWhenAsked) {
  CurrencyAndUnlocks::AddCurrency(120, true);
  EXPECT_EQ(OnDisk().currency, 120);
  CurrencyAndUnlocks::AddCurrency(-50, false);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 70);
  EXPECT_EQ(OnDisk().currency, 120) << "a spend without save stays in memory";

  // Zero is not a positive change, and is still saved when asked.
  const int before = Saves();
  // A save writes the whole record, so this call also brings the earlier unsaved spend to disk:
  // 120 becomes 70.
  CurrencyAndUnlocks::AddCurrency(0, true);
  EXPECT_EQ(Saves(), before + 1);
  EXPECT_EQ(OnDisk().currency, 70);
  // The flag describes the amount added: both -50 and 0 announce a balance of 70 with false.
  EXPECT_EQ(changes, (std::vector<Change>{{120, true}, {70, false}, {70, false}}));
}

TEST_F(CurrencyAndUnlocksTest, SpendingPastTheBalanceGoesNegativeAndCanAffordComparesInclusively) {
  CurrencyAndUnlocks::AddCurrency(30);
  EXPECT_TRUE(CurrencyAndUnlocks::CanAfford(30));
  EXPECT_FALSE(CurrencyAndUnlocks::CanAfford(31));
  // AddCurrency does not refuse a spend it cannot cover: 30 - 40 gives -10. Callers that must not
  // overdraw have to ask CanAfford first.
  CurrencyAndUnlocks::AddCurrency(-40);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), -10);
  EXPECT_EQ(main->getPlayerData().currency, -10);
  // The test is balance >= cost with no special case for free items, so -10 cannot afford even 0.
  EXPECT_FALSE(CurrencyAndUnlocks::CanAfford(0));
}

TEST_F(CurrencyAndUnlocksTest, TheBalanceSaturatesAtTheEndsOfTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int start;
    int add;
    int balance;
  };
  // A plain int sum would overflow in most of these rows. The third lands exactly on the maximum
  // without clamping, and the last stays in range, since the largest plus the smallest int is -1.
  for (Case c : {Case{kMax - 10, 20, kMax}, Case{kMax, kMax, kMax}, Case{kMax - 10, 10, kMax},
                 Case{kMin + 5, -6, kMin}, Case{kMin, kMin, kMin}, Case{kMax, kMin, -1}}) {
    // Set directly, so that reaching the start value raises no event and changes holds just the
    // one from the call under test.
    main->getPlayerData().currency = c.start;
    changes.clear();
    CurrencyAndUnlocks::AddCurrency(c.add, false);
    EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), c.balance) << c.start << " + " << c.add;
    EXPECT_EQ(changes, (std::vector<Change>{{c.balance, c.add > 0}}));
  }
}

TEST_F(CurrencyAndUnlocksTest, UnlockItemFollowsTheRulesPerCategoryAndId) {
  // resize only appends, so entries that are already true after launch stay true: item 0 of each
  // list and the first five skin colours. They reappear in the expected lists below, although no
  // case here unlocks them.
  PlayerData& data = main->getPlayerData();
  data.accessoryUnlocks.resize(6, false);
  data.handUnlocks.resize(4, false);
  data.skinUnlocks.resize(9, false);
  struct Case {
    int id, category;
    bool save, returns;
    int savesExpected;
  };
  const Case cases[] = {
      {0, 2, true, false, 0},   // item 0 is free: nothing to record, nothing saved
      {-1, 0, true, false, 0},  // below 0 likewise
      {3, 7, true, true, 1},    // unknown category: no list changes, yet saved and true
      {5, 0, true, true, 1},    // an accessory
      {2, 1, false, true, 0},   // a hand style, saved later by the caller
      {8, 2, true, true, 1},    // a skin colour
  };
  // The cases run in order on the same record, so the lists checked afterwards hold the sum of all
  // six calls.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.id << " category " << c.category);
    const int before = Saves();
    EXPECT_EQ(CurrencyAndUnlocks::UnlockItem(c.id, c.category, c.save), c.returns);
    EXPECT_EQ(Saves() - before, c.savesExpected);
  }
  EXPECT_EQ(data.accessoryUnlocks, (std::vector<bool>{true, false, false, false, false, true}));
  EXPECT_EQ(data.handUnlocks, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(data.skinUnlocks,
            (std::vector<bool>{true, true, true, true, true, false, false, false, true}));
  EXPECT_EQ(OnDisk().accessoryUnlocks, data.accessoryUnlocks);

  EXPECT_TRUE(CurrencyAndUnlocks::IsUnlocked(5, 0));
  EXPECT_FALSE(CurrencyAndUnlocks::IsUnlocked(4, 0));
  EXPECT_TRUE(CurrencyAndUnlocks::IsUnlocked(2, 1));
  EXPECT_TRUE(CurrencyAndUnlocks::IsUnlocked(4, 2));
  // Item 0 counts as unlocked only within a known category.
  EXPECT_FALSE(CurrencyAndUnlocks::IsUnlocked(0, 5)) << "unknown category";
  EXPECT_FALSE(CurrencyAndUnlocks::IsUnlocked(9, 2)) << "beyond the list";
}

// A bought item whose id lies beyond its list (a save older than the catalogue) keeps the
// purchase instead of writing past the list.
TEST_F(CurrencyAndUnlocksTest, UnlockingBeyondTheListLengthensItAndLogs) {
  EXPECT_TRUE(CurrencyAndUnlocks::UnlockItem(3, 1, true));
  // The list grows just far enough to hold id 3, and the entries added between the old end and the
  // new item stay locked.
  EXPECT_EQ(main->getPlayerData().handUnlocks, (std::vector<bool>{true, false, false, true}));
  EXPECT_TRUE(CurrencyAndUnlocks::IsUnlocked(3, 1));
  EXPECT_TRUE(t.Log().Contains(spdlog::level::err, "beyond"));
}

TEST_F(CurrencyAndUnlocksTest, LockEverythingKeepsLengthsAndOnlyTheFreeItemsAndSavesNothing) {
  PlayerData& data = main->getPlayerData();
  // Every entry starts true, so each false found afterwards was put there by LockEverything.
  data.accessoryUnlocks = std::vector<bool>(7, true);
  data.handUnlocks = std::vector<bool>(3, true);
  data.skinUnlocks = std::vector<bool>(10, true);
  const int before = Saves();
  CurrencyAndUnlocks::LockEverything();
  EXPECT_EQ(Saves(), before);
  EXPECT_EQ(data.accessoryUnlocks,
            (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(data.handUnlocks, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(data.skinUnlocks,
            (std::vector<bool>{true, true, true, true, true, false, false, false, false, false}));
}

}  // namespace
}  // namespace handhold
