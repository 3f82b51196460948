// The balance label: shows the balance from its start, follows every change, and hears nothing
// once it is gone.
#include "customisation/currency_text.h"

#include <gtest/gtest.h>

#include "core/main_game_instance_fixture.h"
#include "customisation/currency_and_unlocks.h"
#include "engine/ui/ui_text.h"

namespace handhold {
namespace {

using CurrencyTextTest = test::MainGameInstanceFixture;

TEST_F(CurrencyTextTest, ShowsTheBalanceAndFollowsChangesUntilDestroyed) {
  Main* main = Launch();
  ASSERT_NE(main, nullptr);
  main->getPlayerData().currency = 120;

  engine::SceneObject& object = t.Create("Coins");
  auto& label = object.AddComponent<engine::UiText>();
  object.AddComponent<CurrencyText>();
  t.Step();
  EXPECT_EQ(label.text, "120");

  CurrencyAndUnlocks::AddCurrency(-50, false);
  EXPECT_EQ(label.text, "70");
  CurrencyAndUnlocks::AddCurrency(-100, false);
  EXPECT_EQ(label.text, "-30") << "a plain integer, sign included";

  const size_t listenersBefore = CurrencyAndUnlocks::CurrencyChanged().ListenerCount();
  t.GetEngine().Destroy(object);
  t.Step();
  EXPECT_EQ(CurrencyAndUnlocks::CurrencyChanged().ListenerCount(), listenersBefore - 1);
  CurrencyAndUnlocks::AddCurrency(5, false);  // must not reach the freed label
}

}  // namespace
}  // namespace handhold
